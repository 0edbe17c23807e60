#pragma once

// Root reads and writes whatever a file's permissions say (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH), and CI runs the tests as root. While a PermissionsChecked lives, the
// calling thread holds neither capability in its effective set, so that a file or folder of
// no permissions refuses it as it refuses any user; the capabilities come back when it goes.
// Only the calling thread: call the code under test on it.
#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

class PermissionsChecked {
public:
    PermissionsChecked()
    {
#ifdef __linux__
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        __user_cap_data_struct dropped[2] = {m_saved[0], m_saved[1]};
        dropped[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, dropped) == 0;
#endif
    }
    ~PermissionsChecked()
    {
#ifdef __linux__
        if (m_dropped) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
#endif
    }
    PermissionsChecked(const PermissionsChecked&) = delete;
    PermissionsChecked& operator=(const PermissionsChecked&) = delete;

    // Whether permissions now hold for this thread: not root, or root without the two.
    [[nodiscard]] bool holds() const
    {
#ifdef __linux__
        return ::geteuid() != 0 || m_dropped;
#else
        return true;
#endif
    }

private:
#ifdef __linux__
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
#endif
};
