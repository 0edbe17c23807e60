#!/usr/bin/env python3
"""Names that two .cpp files of one folder both keep in an anonymous namespace.

The program's libraries are compiled as unity builds (several .cpp files in one unit), where
two such names are one name: a redefinition at best, at worst a call that silently picks the
other file's overload. Lists each name with its files, and exits 1 where there is one.

    python3 scripts/unity-names.py FOLDER...
"""
import collections
import os
import re
import sys

KEYWORDS = {'if', 'while', 'for', 'switch', 'return', 'sizeof', 'decltype', 'static_assert',
            'alignof', 'operator'}


def stripped(text):
    """text with its comments gone and its string and character literals emptied."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            i = n if end < 0 else end + 2
            out.append(' ')
        elif c == 'R' and text.startswith('R"', i):
            opening = text.find('(', i)
            delimiter = text[i + 2:opening]
            i = text.find(')' + delimiter + '"', opening) + len(delimiter) + 2
            out.append('""')
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def anonymous_names(path):
    """The names declared at the top of the anonymous namespaces of the file at path."""
    with open(path, encoding='utf-8') as file:
        text = stripped(file.read())
    # The text that stands at the top of an anonymous namespace: outside any body.
    scopes = []
    top = []
    last = 0
    for mark in re.finditer(r'namespace\s*\{|namespace\s+[\w:]+\s*\{|\{|\}', text):
        if scopes and scopes[-1] == 'anonymous':
            top.append(text[last:mark.start()])
        token = mark.group(0)
        if token.startswith('namespace'):
            scopes.append('anonymous' if re.match(r'namespace\s*\{', token) else 'named')
        elif token == '{':
            scopes.append('body')
        elif scopes:
            scopes.pop()
        last = mark.end()
    body = '\n'.join(top)
    names = set()
    for found in re.finditer(r'\b(?:struct|class|enum(?:\s+class)?|using)\s+(\w+)', body):
        names.add(found.group(1))
    for line in body.split('\n'):
        function = re.match(r'^\s*(?:template\s*<[^>]*>\s*)?[\w:<>,*&\s]*?\b(\w+)\s*\(', line)
        if function and function.group(1) not in KEYWORDS:
            names.add(function.group(1))
    for found in re.finditer(r'\b(?:constexpr|const)\b[^;=(]*?\b(\w+)\s*(?:=|\{|\[)', body):
        names.add(found.group(1))
    return names


def main():
    clashes = False
    for folder in sys.argv[1:]:
        owners = collections.defaultdict(list)
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith('.cpp'):
                    path = os.path.join(root, name)
                    for declared in anonymous_names(path):
                        owners[declared].append(path)
        for declared, paths in sorted(owners.items()):
            if len(paths) > 1:
                clashes = True
                print(f'{folder}: {declared} in {" ".join(sorted(paths))}')
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())
