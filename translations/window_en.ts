<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Palette</name>
    <message>
        <source>Палитра</source>
        <translation>Palette</translation>
    </message>
</context>
</TS>
