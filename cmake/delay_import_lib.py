#!/usr/bin/env python3
"""Writes a delay-load import library for a system module: every function that the system's
import library imports from the module, called through a thunk that loads the module on the
first call. Usage: delay_import_lib.py NM DLLTOOL BITS SYSTEM_LIB MODULE_DLL OUTPUT_LIB"""
import os
import re
import subprocess
import sys


def imported_names(nm, system_lib, bits):
    listing = subprocess.run([nm, system_lib], check=True, capture_output=True, text=True).stdout
    # 32-bit symbols carry one more underscore than the name and keep the stdcall suffix.
    prefix = "__imp__" if bits == 32 else "__imp_"
    names = set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) >= 2 and fields[-1].startswith(prefix):
            name = fields[-1][len(prefix):]
            if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*(@[0-9]+)?", name):
                names.add(name)
    return sorted(names)


def main():
    nm, dlltool, bits, system_lib, module_dll, output_lib = sys.argv[1:7]
    bits = int(bits)
    names = imported_names(nm, system_lib, bits)
    if not names:
        sys.exit(f"delay_import_lib.py: no imports found in {system_lib}")
    def_file = output_lib + ".def"
    with open(def_file, "w") as out:
        out.write(f"LIBRARY {module_dll}\nEXPORTS\n")
        out.writelines(name + "\n" for name in names)
    command = [dlltool, "--input-def", def_file, "--dllname", module_dll, "--output-delaylib", output_lib]
    if bits == 32:
        command.insert(1, "--kill-at")
    os.makedirs(os.path.dirname(output_lib), exist_ok=True)
    subprocess.run(command, check=True)


if __name__ == "__main__":
    main()
