<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>הסמל של Pickora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>PickoraDialog</name>
    <message>
        <source>Your Ballpicks:</source>
        <translation>המספרים שלך:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>המספרים שלך</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>קדימה!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>אפשרויות מספרים</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> אפשרויות מספרים </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>מספרים בטבלה:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>מספר טבלאות:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>מספרים בטבלה</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>לחצני החצים של מספרים בטבלה</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>מספר טבלאות</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>לחצני החצים של מספר טבלאות</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>מיון</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> מיון </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>הצגה ממוינת</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>סדר עולה</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>סדר יורד</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> תצוגה </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>אופקית</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>אנכית</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; אינו מספר שלם תקין</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>&quot;%1&quot; אינו מספר מ־%2 עד %3</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>הודפס: ⁦%1⁩ בשעה ⁦%2⁩</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>המספרים שלך:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>שרת ההדפסה %1 מבקש את הסיסמה של המשתמש %2.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;סיסמה:</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>לא נבחרה כרגע מדפסת ברירת מחדל</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>המדפסת שנבחרה אינה תקינה</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>ההדפסה בוטלה</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>לא צוינה סיבה</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>המדפסת %1 כבר אינה קיימת: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>המדפסת %1 לא קיבלה את העבודה: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>מערכת ההדפסה אינה עונה</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן לקרוא את קובץ ההדפסה %1: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>אין גישה למערכת ההדפסה בכתובת %1: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 סגרה את החיבור בלי לענות</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>החיבור למערכת ההדפסה בכתובת %1 נכשל: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 לא קיבלה את הסיסמה של המשתמש %2</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 ביקשה את הסיסמה של המשתמש %2, ולא הוזנה סיסמה</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 לא התירה למשתמש %2 להדפיס</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>החיבור למערכת ההדפסה בכתובת %1 נותק לפני שאישרה את הבקשה</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 קטעה את תשובתה: %2</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 דחתה את הבקשה: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 דחתה את הבקשה שוב ושוב: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>מדפסת ברירת המחדל %1 שהוגדרה ב־%2 אינה קיימת</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 לא מסרה מהי מדפסת ברירת המחדל: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>מערכת ההדפסה בכתובת %1 לא מסרה את ההגדרות של המדפסת %2: %3</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>החיבור למערכת ההדפסה בכתובת %1 נותק לפני שאישרה את העבודה: ייתכן שהמדפסת %2 קיבלה אותה</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>אין גישה למערכת ההדפסה בכתובת %1: המארח אינו ידוע</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>המדפסת %1 לא קיבלה את העבודה: אין בתשובת מערכת ההדפסה מספר עבודה</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>המדפסת לא התחילה עמוד חדש</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>לא ניתן ליצור את קובץ ההדפסה: אין אפשרות לכתוב לתיקייה הזמנית %1</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן לכתוב את קובץ ההדפסה ב־%1: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>לא ניתן ליצור את קובץ ההדפסה: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>המדפסת לא סיימה את ההדפסה</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>מתבצעת הדפסה</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>לא ניתן לכתוב את קובץ ההדפסה ב־%1: הקובץ בדיסק שונה ממה שנכתב</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>תמיכה טכנית: בטלפון %1 או בדוא״ל %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>הטקסט לא נוסף: יש בו רצפי תווים ללא רווח, ארוכים מכדי שהרשימה תוכל להציג אותם (הארוך שבהם באורך %1).</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>המספר הגבוה ביותר הוא 48.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>יש להגריל מספרים לפני ההדפסה!</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>המספרים נשלחו למדפסת</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>למטה</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן היה ליצור את הגופן עבור המדפסת %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן היה לצייר את הטקסט עבור המדפסת %1: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן היה למדוד את הטקסט עבור המדפסת %1: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>המדפסת %1 לא התחילה עמוד: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>המדפסת %1 לא קיבלה עמוד: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>המדפסת %1 לא הצליחה לצייר עמוד: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן היה לשחרר את העבודה למדפסת %1: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>לא ניתן להכין את המדפסת %1 להדפסה: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>אין גישה למדפסת %1: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>שגיאת מערכת %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>העבודה עבור המדפסת %1 נמחקה מתור ההדפסה</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>לא נותר מקום בדיסק להעברת העבודה עבור המדפסת %1 לתור ההדפסה</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>נגמר הזיכרון במערכת בזמן העברת העבודה עבור המדפסת %1 לתור ההדפסה</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>העבודה עבור המדפסת %1 בוטלה בזמן העברתה לתור ההדפסה</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>מנגנון ההדפסה ברקע דחה את העבודה עבור המדפסת %1: %2</translation>
    </message>
</context>
</TS>
