<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Pickora authors -->
<!-- SPDX-License-Identifier: MIT -->
<!-- Finished translations, one of which leaves out the system's reason and one of which
     names a part its source does not have. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>pickora::Printing</name>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>Der Drucker %1 ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Druck läuft (%1)</translation>
    </message>
</context>
</TS>
