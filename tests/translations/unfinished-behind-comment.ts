<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Pickora authors -->
<!-- SPDX-License-Identifier: MIT -->
<!-- An entry that lupdate left unfinished, with a translator's comment between its source
     and its translation. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>Gedruckt: %1 um %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
