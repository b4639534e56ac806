<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Checks</name>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>The English text has %1; the translation has none.</source>
        <translation>Der englische Text enthält %1; die Übersetzung keinen.</translation>
    </message>
    <message>
        <source>The translation has %1, which the English text does not have.</source>
        <translation>Die Übersetzung enthält %1, das der englische Text nicht hat.</translation>
    </message>
    <message>
        <source>The English text has %1 %2; the translation has it %3.</source>
        <translation>Der englische Text enthält %1 %2; die Übersetzung %3.</translation>
    </message>
    <message>
        <source>The translation has %1 %2; the English text has it %3.</source>
        <translation>Die Übersetzung enthält %1 %2; der englische Text %3.</translation>
    </message>
    <message>
        <source>The translation has %1 in another order than the English text (%2); without numbers such as %3, the order must stay.</source>
        <translation>Die Übersetzung enthält %1 in anderer Reihenfolge als der englische Text (%2); ohne Nummern wie %3 muss die Reihenfolge bleiben.</translation>
    </message>
    <message>
        <source>The English text has %1 as placeholder %2; the translation has %3.</source>
        <translation>Der englische Text hat %1 als Platzhalter %2; die Übersetzung hat %3.</translation>
    </message>
    <message>
        <source>The English text has %1 as placeholder %2; the translation has none.</source>
        <translation>Der englische Text hat %1 als Platzhalter %2; die Übersetzung hat keinen.</translation>
    </message>
    <message>
        <source>The translation has %1 and %2 other placeholders that the English text does not have.</source>
        <translation>Die Übersetzung enthält %1 und %2 weitere Platzhalter, die der englische Text nicht hat.</translation>
    </message>
    <message>
        <source>The translation ends with &quot;%1&quot;, an unfinished placeholder.</source>
        <translation>Die Übersetzung endet mit „%1“, einem unvollständigen Platzhalter.</translation>
    </message>
    <message>
        <source>The translation ends with &quot;%1&quot;, which is no placeholder; a percent sign is written &quot;%2&quot;.</source>
        <translation>Die Übersetzung endet mit „%1“, das kein Platzhalter ist; ein Prozentzeichen wird „%2“ geschrieben.</translation>
    </message>
    <message>
        <source>The translation has &quot;%1&quot;, which is no placeholder; a percent sign is written &quot;%2&quot;.</source>
        <translation>Die Übersetzung enthält „%1“, das kein Platzhalter ist; ein Prozentzeichen wird „%2“ geschrieben.</translation>
    </message>
    <message>
        <source>The translation has &quot;%1&quot;, but placeholders are numbered from 1.</source>
        <translation>Die Übersetzung enthält „%1“, aber Platzhalter werden ab 1 nummeriert.</translation>
    </message>
    <message>
        <source>The translation mixes numbered and unnumbered placeholders (&quot;%1&quot;); number all of them or none.</source>
        <translation>Die Übersetzung mischt nummerierte und nicht nummerierte Platzhalter („%1“); nummerieren Sie alle oder keinen.</translation>
    </message>
    <message>
        <source>The translation takes one placeholder as two different kinds (&quot;%1&quot;).</source>
        <translation>Die Übersetzung verwendet einen Platzhalter als zwei verschiedene Arten („%1“).</translation>
    </message>
    <message>
        <source>The English text has an access key (&amp;); the translation has none.</source>
        <translation>Der englische Text hat eine Zugriffstaste (&amp;); die Übersetzung keine.</translation>
    </message>
    <message>
        <source>The translation has an access key (&amp;); the English text has none.</source>
        <translation>Die Übersetzung hat eine Zugriffstaste (&amp;); der englische Text keine.</translation>
    </message>
    <message>
        <source>The translation has the escapes %1 in another order than the English text (%2).</source>
        <translation>Die Übersetzung enthält die Escape-Sequenzen %1 in anderer Reihenfolge als der englische Text (%2).</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>einem Leerzeichen</translation>
    </message>
    <message>
        <source>%1 spaces</source>
        <translation>%1 Leerzeichen</translation>
    </message>
    <message>
        <source>The English text starts with %1; the translation does not.</source>
        <translation>Der englische Text beginnt mit %1, die Übersetzung nicht.</translation>
    </message>
    <message>
        <source>The translation starts with %1; the English text does not.</source>
        <translation>Die Übersetzung beginnt mit %1, der englische Text nicht.</translation>
    </message>
    <message>
        <source>The English text starts with %1; the translation with %2.</source>
        <translation>Der englische Text beginnt mit %1, die Übersetzung mit %2.</translation>
    </message>
    <message>
        <source>The English text ends with %1; the translation does not.</source>
        <translation>Der englische Text endet mit %1, die Übersetzung nicht.</translation>
    </message>
    <message>
        <source>The translation ends with %1; the English text does not.</source>
        <translation>Die Übersetzung endet mit %1, der englische Text nicht.</translation>
    </message>
    <message>
        <source>The English text ends with %1; the translation with %2.</source>
        <translation>Der englische Text endet mit %1, die Übersetzung mit %2.</translation>
    </message>
    <message>
        <source>The English text ends with &quot;%1&quot;; the translation does not.</source>
        <translation>Der englische Text endet mit „%1“, die Übersetzung nicht.</translation>
    </message>
    <message>
        <source>The translation ends with &quot;%1&quot;; the English text does not.</source>
        <translation>Die Übersetzung endet mit „%1“, der englische Text nicht.</translation>
    </message>
    <message>
        <source>The English text ends with &quot;%1&quot;; the translation with &quot;%2&quot;.</source>
        <translation>Der englische Text endet mit „%1“, die Übersetzung mit „%2“.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1 could not be loaded completely: %2.</source>
        <translation>%1 konnte nicht vollständig geladen werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be merged completely: %2.</source>
        <translation>%1 konnte nicht vollständig zusammengeführt werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 has no empty line after its header; nothing was loaded.</source>
        <translation>%1 hat keine Leerzeile nach dem Kopf; es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2; the file was not changed.</source>
        <translation>%1 konnte nicht geschrieben werden: %2; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>%1 was not saved: %2 is missing or has no entries, and the file would be left with none.</source>
        <translation>%1 wurde nicht gespeichert: %2 fehlt oder hat keine Einträge, und die Datei bliebe ohne Einträge.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was loaded; nothing was written.</source>
        <translation>%1 wurde nach dem Laden von einem anderen Programm geändert; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not saved: its last load failed (%2), and a save would drop every text not loaded; nothing was written. Reload once the file is mended.</source>
        <translation>%1 wurde nicht gespeichert: Das letzte Laden ist fehlgeschlagen (%2), und Speichern würde alle nicht geladenen Texte verwerfen; es wurde nichts geschrieben. Laden Sie neu, sobald die Datei repariert ist.</translation>
    </message>
    <message>
        <source>%1 was deleted, renamed or moved after it was loaded; nothing was written.</source>
        <translation>%1 wurde nach dem Laden gelöscht, umbenannt oder verschoben; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The folder %1 was renamed, moved or deleted after %2 was loaded; nothing was written.</source>
        <translation>Der Ordner %1 wurde nach dem Laden von %2 umbenannt, verschoben oder gelöscht; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); it is set aside, and the next save writes it anew.</source>
        <translation>%1 kann nicht gelesen werden (%2); die Datei wird beiseitegelegt, und das nächste Speichern schreibt sie neu.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Never committed</source>
        <translation>Nie committet</translation>
    </message>
    <message>
        <source>Last changed by %1 on %2</source>
        <translation>Zuletzt geändert von %1 am %2</translation>
    </message>
    <message>
        <source>Last changed by %1 on %2: %3</source>
        <translation>Zuletzt geändert von %1 am %2: %3</translation>
    </message>
    <message>
        <source>Changed since the last commit</source>
        <translation>Seit dem letzten Commit geändert</translation>
    </message>
    <message>
        <source>The history of %1 cannot be read: %2.</source>
        <translation>Der Verlauf von %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The history of %1 cannot be read: out of memory.</source>
        <translation>Der Verlauf von %1 kann nicht gelesen werden: zu wenig Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>NewLanguage</name>
    <message>
        <source>A language needs a name</source>
        <translation>Eine Sprache braucht einen Namen</translation>
    </message>
    <message>
        <source>A language name cannot hold &quot;/&quot;</source>
        <translation>Ein Sprachname darf kein „/“ enthalten</translation>
    </message>
    <message>
        <source>%1 is the English reference, not a language</source>
        <translation>%1 ist die englische Referenz, keine Sprache</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 existiert bereits</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>it ends in the middle of line %1</source>
        <translation>sie endet mitten in Zeile %1</translation>
    </message>
    <message>
        <source>its first line is not &quot;%1&quot;</source>
        <translation>ihre erste Zeile ist nicht „%1“</translation>
    </message>
    <message>
        <source>line 2 is not an encoding&apos;s</source>
        <translation>Zeile 2 nennt keine Kodierung</translation>
    </message>
    <message>
        <source>line %1 is not an entry&apos;s</source>
        <translation>Zeile %1 ist keine Eintragszeile</translation>
    </message>
</context>
<context>
    <name>torvel::ui::AlsoShownMenu</name>
    <message>
        <source>&amp;Also Show Language</source>
        <translation>&amp;Weitere Sprache anzeigen</translation>
    </message>
    <message>
        <source>Show another language&apos;s text for the current entry under the English text</source>
        <translation>Den Text einer weiteren Sprache für den aktuellen Eintrag unter dem englischen Text anzeigen</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
</context>
<context>
    <name>torvel::ui::ChangedOnDiskBar</name>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu lad&amp;en</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Files another program changed</source>
        <translation>Von einem anderen Programm geänderte Dateien</translation>
    </message>
</context>
<context>
    <name>torvel::ui::CheckStatus</name>
    <message>
        <source>English changed since this was translated.</source>
        <translation>Der englische Text hat sich seit dieser Übersetzung geändert.</translation>
    </message>
    <message>
        <source>Accepted as is.</source>
        <translation>Unverändert akzeptiert.</translation>
    </message>
    <message>
        <source>Changed differently in a merge: choose Take Mine or Take Theirs.</source>
        <translation>Bei einer Zusammenführung auf beiden Seiten verschieden geändert: Wählen Sie „Meine Fassung behalten“ oder „Deren Fassung übernehmen“.</translation>
    </message>
</context>
<context>
    <name>torvel::ui::DetailsPane</name>
    <message>
        <source>The English text is %1 bytes long, too long to show here whole: the pane shows its start.</source>
        <translation>Der englische Text ist %1 Bytes lang, zu lang, um ihn hier ganz anzuzeigen: Der Bereich zeigt seinen Anfang.</translation>
    </message>
    <message>
        <source>The translation is %1 bytes long, too long to show here whole: the pane shows its start.</source>
        <translation>Die Übersetzung ist %1 Bytes lang, zu lang, um sie hier ganz anzuzeigen: Der Bereich zeigt ihren Anfang.</translation>
    </message>
    <message>
        <source>Edit it in its cell (F2), which takes it whole.</source>
        <translation>Bearbeiten Sie sie in ihrer Zelle (F2), die sie ganz aufnimmt.</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>Text (%1)</translation>
    </message>
    <message>
        <source>The %1 text is %2 bytes long, too long to show here whole: the pane shows its start.</source>
        <translation>Der Text (%1) ist %2 Bytes lang, zu lang, um ihn hier ganz anzuzeigen: Der Bereich zeigt seinen Anfang.</translation>
    </message>
    <message>
        <source>(no text)</source>
        <translation>(kein Text)</translation>
    </message>
    <message>
        <source>(reading %1…)</source>
        <translation>(%1 wird gelesen …)</translation>
    </message>
    <message>
        <source>&lt;b&gt;English changed:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Englisch geändert:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>the texts are too long to compare here.</source>
        <translation>Die Texte sind zu lang, um sie hier zu vergleichen.</translation>
    </message>
    <message>
        <source>Take Mine</source>
        <translation>Meine Fassung behalten</translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation>Deren Fassung übernehmen</translation>
    </message>
    <message>
        <source>Changed differently in a merge:</source>
        <translation>Bei einer Zusammenführung auf beiden Seiten verschieden geändert:</translation>
    </message>
    <message>
        <source>Mine: %1</source>
        <translation>Meine Fassung: %1</translation>
    </message>
    <message>
        <source>Theirs: %1</source>
        <translation>Deren Fassung: %1</translation>
    </message>
    <message>
        <source>Theirs: deleted on the other side</source>
        <translation>Deren Fassung: auf der anderen Seite gelöscht</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Ursprüngliche Fassung: %1</translation>
    </message>
    <message>
        <source>Base: none, added on both sides</source>
        <translation>Ursprüngliche Fassung: keine, auf beiden Seiten hinzugefügt</translation>
    </message>
    <message>
        <source>The current entry&apos;s identifier</source>
        <translation>Bezeichner des aktuellen Eintrags</translation>
    </message>
    <message>
        <source>English text</source>
        <translation>Englischer Text</translation>
    </message>
    <message>
        <source>The language also shown</source>
        <translation>Zusätzlich angezeigte Sprache</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>What the translation&apos;s checks found</source>
        <translation>Ergebnis der Prüfungen der Übersetzung</translation>
    </message>
    <message>
        <source>Why the translation cannot be edited here</source>
        <translation>Warum die Übersetzung hier nicht bearbeitet werden kann</translation>
    </message>
    <message>
        <source>How the English text changed since the translation was made</source>
        <translation>Änderung des englischen Texts seit der Übersetzung</translation>
    </message>
    <message>
        <source>Who last changed the entry in git</source>
        <translation>Letzte Änderung des Eintrags in Git</translation>
    </message>
    <message>
        <source>The two sides of the merge conflict</source>
        <translation>Die beiden Seiten des Merge-Konflikts</translation>
    </message>
</context>
<context>
    <name>torvel::ui::EncodingMenu</name>
    <message>
        <source>&amp;Encoding</source>
        <translation>&amp;Kodierung</translation>
    </message>
    <message>
        <source>Read the language file in another encoding</source>
        <translation>Die Sprachdatei in einer anderen Kodierung lesen</translation>
    </message>
    <message>
        <source>Convert to &amp;UTF-8</source>
        <translation>In &amp;UTF-8 umwandeln</translation>
    </message>
    <message>
        <source>Write the whole language file in UTF-8 on the next save</source>
        <translation>Beim nächsten Speichern die ganze Sprachdatei in UTF-8 schreiben</translation>
    </message>
    <message>
        <source> (English.txt: %1)</source>
        <translation> (English.txt: %1)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>The encoding the language file is read in</source>
        <translation>Kodierung, in der die Sprachdatei gelesen wird</translation>
    </message>
</context>
<context>
    <name>torvel::ui::ExchangeMenu</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Write the current language for another translation tool (PO, XLIFF, TMX, CSV)</source>
        <translation>Die aktuelle Sprache für ein anderes Übersetzungswerkzeug schreiben (PO, XLIFF, TMX, CSV)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>Take translations from another tool&apos;s file into the current language</source>
        <translation>Übersetzungen aus der Datei eines anderen Werkzeugs in die aktuelle Sprache übernehmen</translation>
    </message>
    <message>
        <source>gettext PO (*.po *.pot)</source>
        <translation>gettext-PO (*.po *.pot)</translation>
    </message>
    <message>
        <source>XLIFF 1.2 (*.xlf *.xliff)</source>
        <translation>XLIFF 1.2 (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>XLIFF 2.0 (*.xlf *.xliff)</source>
        <translation>XLIFF 2.0 (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>TMX translation memory (*.tmx)</source>
        <translation>TMX-Übersetzungsspeicher (*.tmx)</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no format to export in: choose one of the file types.</source>
        <translation>„%1“ nennt kein Format für den Export: Wählen Sie einen der Dateitypen.</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source> · left out, as XML cannot hold their identifier or note: %1</source>
        <translation> · ausgelassen, da XML ihren Bezeichner oder ihre Notiz nicht fassen kann: %1</translation>
    </message>
    <message>
        <source>Translation files (*.po *.pot *.xlf *.xliff *.tmx *.csv)</source>
        <translation>Übersetzungsdateien (*.po *.pot *.xlf *.xliff *.tmx *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in none of the formats this program imports (PO, XLIFF, TMX, CSV).</source>
        <translation>„%1“ ist in keinem der Formate, die dieses Programm importiert (PO, XLIFF, TMX, CSV).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: line %2: %3</source>
        <translation>„%1“ kann nicht importiert werden: Zeile %2: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>„%1“ kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no translations into %2.</source>
        <translation>„%1“ enthält keine Übersetzungen in %2.</translation>
    </message>
    <message>
        <source>Imported %1: %2 entries changed</source>
        <translation>%1 importiert: %2 Einträge geändert</translation>
    </message>
    <message>
        <source>Imported %1: nothing changed</source>
        <translation>%1 importiert: nichts geändert</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import von %1</translation>
    </message>
    <message>
        <source>not in English.txt</source>
        <translation>nicht in English.txt</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>%1 cannot hold &quot;%2&quot;</source>
        <translation>%1 kann „%2“ nicht darstellen</translation>
    </message>
    <message>
        <source> · not imported: %1</source>
        <translation> · nicht importiert: %1</translation>
    </message>
</context>
<context>
    <name>torvel::ui::Figures</name>
    <message>
        <source>%1 of %2 translated · %3 missing · %4 unchanged</source>
        <translation>%1 von %2 übersetzt · %3 fehlen · %4 unverändert</translation>
    </message>
    <message>
        <source> · %1 accepted</source>
        <translation> · %1 akzeptiert</translation>
    </message>
    <message>
        <source> · %1 outdated</source>
        <translation> · %1 veraltet</translation>
    </message>
    <message>
        <source> · %1 in conflict</source>
        <translation> · %1 im Konflikt</translation>
    </message>
</context>
<context>
    <name>torvel::ui::FindBar</name>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>&amp;Only Matches</source>
        <translation>&amp;Nur Treffer</translation>
    </message>
    <message>
        <source>Show only the rows that match</source>
        <translation>Nur die passenden Zeilen anzeigen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>How many matches there are</source>
        <translation>Anzahl der Treffer</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Die Suchleiste schließen</translation>
    </message>
</context>
<context>
    <name>torvel::ui::GridFilter</name>
    <message>
        <source>&amp;Only Entries to Translate</source>
        <translation>&amp;Nur zu übersetzende Einträge</translation>
    </message>
    <message>
        <source>Show only the entries that are missing, unchanged, fail a check or are outdated</source>
        <translation>Nur Einträge anzeigen, die fehlen, unverändert sind, eine Prüfung nicht bestehen oder veraltet sind</translation>
    </message>
    <message>
        <source>&amp;Missing</source>
        <translation>&amp;Fehlende</translation>
    </message>
    <message>
        <source>&amp;Unchanged</source>
        <translation>&amp;Unveränderte</translation>
    </message>
    <message>
        <source>&amp;Failing a Check</source>
        <translation>&amp;Prüfung nicht bestanden</translation>
    </message>
    <message>
        <source>&amp;Outdated</source>
        <translation>&amp;Veraltete</translation>
    </message>
    <message>
        <source>Whether Only Entries to Translate shows these entries</source>
        <translation>Ob „Nur zu übersetzende Einträge“ diese Einträge anzeigt</translation>
    </message>
    <message>
        <source>No entries to translate</source>
        <translation>Keine Einträge zu übersetzen</translation>
    </message>
    <message>
        <source>No matching entries</source>
        <translation>Keine passenden Einträge</translation>
    </message>
</context>
<context>
    <name>torvel::ui::GridSpelling</name>
    <message>
        <source>Spelling Correction in %1</source>
        <translation>Rechtschreibkorrektur in %1</translation>
    </message>
</context>
<context>
    <name>torvel::ui::HelpMenu</name>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Open another folder of language files</source>
        <translation>Einen anderen Ordner mit Sprachdateien öffnen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Reload English.txt and the current language&apos;s file</source>
        <translation>English.txt und die Datei der aktuellen Sprache neu laden</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Save the current language&apos;s file (the first save keeps the old one as &lt;Language&gt;.~txt)</source>
        <translation>Die Datei der aktuellen Sprache speichern (das erste Speichern behält die alte als &lt;Sprache&gt;.~txt)</translation>
    </message>
    <message>
        <source>Typing, F2, double click</source>
        <translation>Tippen, F2, Doppelklick</translation>
    </message>
    <message>
        <source>Edit the current translation; every key is written into the cell at once</source>
        <translation>Die aktuelle Übersetzung bearbeiten; jede Taste wird sofort in die Zelle geschrieben</translation>
    </message>
    <message>
        <source>Enter, Escape</source>
        <translation>Eingabe, Esc</translation>
    </message>
    <message>
        <source>Close the editor (what was typed stays)</source>
        <translation>Den Editor schließen (das Getippte bleibt)</translation>
    </message>
    <message>
        <source>Shift+arrows, Shift+click</source>
        <translation>Umschalt+Pfeiltasten, Umschalt+Klick</translation>
    </message>
    <message>
        <source>Select several translations</source>
        <translation>Mehrere Übersetzungen auswählen</translation>
    </message>
    <message>
        <source>Ctrl+J, Ctrl+Shift+J</source>
        <translation>Strg+J, Strg+Umschalt+J</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Strg+Umschalt+T</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Strg+B</translation>
    </message>
    <message>
        <source>Copy the English text into the current translation</source>
        <translation>Den englischen Text in die aktuelle Übersetzung kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Strg+Z; Strg+Umschalt+Z oder Strg+Y</translation>
    </message>
    <message>
        <source>Undo and redo (Edit &gt; Undo and Redo, which name the step: &quot;Undo Typing in MENU_OPEN&quot;)</source>
        <translation>Rückgängig und Wiederholen (Bearbeiten &gt; Rückgängig und Wiederholen, die den Schritt nennen: „Rückgängig: Tippen in MENU_OPEN“)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Strg+Umschalt+A</translation>
    </message>
    <message>
        <source>Accept the current or selected yellow and orange entries as they are</source>
        <translation>Die aktuellen oder ausgewählten gelben und orangen Einträge unverändert akzeptieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Strg+Umschalt+U</translation>
    </message>
    <message>
        <source>Mark the current or selected outdated entries as up to date: their translations are taken as made from today&apos;s English text</source>
        <translation>Die aktuellen oder ausgewählten veralteten Einträge als aktuell markieren: Ihre Übersetzungen gelten als aus dem heutigen englischen Text gemacht</translation>
    </message>
    <message>
        <source>Alt+1 … Alt+5</source>
        <translation>Alt+1 … Alt+5</translation>
    </message>
    <message>
        <source>Put suggestion 1 to 5 of the panel under the grid into the current translation (a double click on it does the same)</source>
        <translation>Vorschlag 1 bis 5 aus dem Bereich unter der Tabelle in die aktuelle Übersetzung übernehmen (ein Doppelklick darauf tut dasselbe)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Strg+F</translation>
    </message>
    <message>
        <source>Find: the bar under the grid finds identifiers, English texts and translations as you type, letter case ignored, says &quot;3 of 41&quot; or &quot;No match&quot;, and highlights the matched text in the cells. The count is of the matches F3 reaches: while a filter hides rows, only the matches shown; while the replace row is open, only the translations that its Match Case and Whole Words let through, as Replace does</source>
        <translation>Suchen: Die Leiste unter der Tabelle findet Bezeichner, englische Texte und Übersetzungen schon beim Tippen, ohne Rücksicht auf Groß- und Kleinschreibung, meldet „3 von 41“ oder „Kein Treffer“ und hebt den gefundenen Text in den Zellen hervor. Gezählt werden die Treffer, die F3 erreicht: Solange ein Filter Zeilen verbirgt, nur die angezeigten; solange die Ersetzen-Zeile offen ist, nur die Übersetzungen, die ihre Optionen Groß-/Kleinschreibung und Nur ganze Wörter durchlassen, wie beim Ersetzen</translation>
    </message>
    <message>
        <source>Enter or F3, Shift+Enter or Shift+F3</source>
        <translation>Eingabe oder F3, Umschalt+Eingabe oder Umschalt+F3</translation>
    </message>
    <message>
        <source>Next and previous match, wrapping around</source>
        <translation>Nächster und vorheriger Treffer, am Ende wieder von vorn</translation>
    </message>
    <message>
        <source>Alt+O (in the find bar)</source>
        <translation>Alt+N (in der Suchleiste)</translation>
    </message>
    <message>
        <source>Only Matches: the grid shows only the rows that match; with Only Entries to Translate on too, only the rows both let through. A closed find bar filters nothing</source>
        <translation>Nur Treffer: Die Tabelle zeigt nur die passenden Zeilen; ist auch Nur zu übersetzende Einträge an, nur die Zeilen, die beide durchlassen. Eine geschlossene Suchleiste filtert nichts</translation>
    </message>
    <message>
        <source>Escape (in the find bar)</source>
        <translation>Esc (in der Suchleiste)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Die Suchleiste schließen</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>Replace: the find bar with a replace row under it. Replace (or Enter in its field) replaces every match in the current translation, then goes to the next translation that holds one; Replace All replaces in every translation as one undo step and says &quot;Replaced 12 occurrences in 9 entries.&quot;; Match Case and Whole Words narrow both. Without Match Case the replacement takes the case of what it replaces (&quot;Répertoire&quot; by &quot;dossier&quot; gives &quot;Dossier&quot;, &quot;RÉPERTOIRE&quot; gives &quot;DOSSIER&quot;; otherwise as typed). Identifiers and English texts are never changed</source>
        <translation>Ersetzen: die Suchleiste mit einer Ersetzen-Zeile darunter. Ersetzen (oder Eingabe in ihrem Feld) ersetzt jeden Treffer in der aktuellen Übersetzung und geht dann zur nächsten Übersetzung mit einem Treffer; Alle ersetzen ersetzt in allen Übersetzungen in einem Rückgängig-Schritt und meldet „12 Vorkommen in 9 Einträgen ersetzt.“; Groß-/Kleinschreibung und Nur ganze Wörter schränken beides ein. Ohne Groß-/Kleinschreibung übernimmt die Ersetzung die Schreibweise des Ersetzten („Répertoire“ durch „dossier“ ergibt „Dossier“, „RÉPERTOIRE“ ergibt „DOSSIER“; sonst wie getippt). Bezeichner und englische Texte werden nie verändert</translation>
    </message>
    <message>
        <source>Tab (in the grid)</source>
        <translation>Tab (in der Tabelle)</translation>
    </message>
    <message>
        <source>Edit the current translation in the details pane</source>
        <translation>Die aktuelle Übersetzung im Detailbereich bearbeiten</translation>
    </message>
    <message>
        <source>Enter, Escape (in the details pane)</source>
        <translation>Eingabe, Esc (im Detailbereich)</translation>
    </message>
    <message>
        <source>Back to the grid (what was typed stays)</source>
        <translation>Zurück zur Tabelle (das Getippte bleibt)</translation>
    </message>
    <message>
        <source>Alt+V, A</source>
        <translation>Alt+A, W</translation>
    </message>
    <message>
        <source>View &gt; Also Show Language: another language&apos;s text for the current entry under the English text in the details pane</source>
        <translation>Ansicht &gt; Weitere Sprache anzeigen: der Text einer weiteren Sprache für den aktuellen Eintrag unter dem englischen Text im Detailbereich</translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+V, Alt+L, Alt+H</source>
        <translation>Alt+D, Alt+B, Alt+A, Alt+S, Alt+H</translation>
    </message>
    <message>
        <source>The Files, Edit, View, Languages and Help menus</source>
        <translation>Die Menüs Dateien, Bearbeiten, Ansicht, Sprachen und Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>List the keys of the window</source>
        <translation>Die Tastenkürzel des Fensters auflisten</translation>
    </message>
    <message>
        <source>&amp;About Torvel Translator</source>
        <translation>Ü&amp;ber Torvel Translator</translation>
    </message>
    <message>
        <source>The program&apos;s version and what it is for</source>
        <translation>Die Version des Programms und wofür es da ist</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
    </message>
    <message>
        <source>About Torvel Translator</source>
        <translation>Über Torvel Translator</translation>
    </message>
    <message>
        <source>An editor for plain-text translation files: every entry of English.txt beside its text in one chosen language.

The command line beside it is torvel; see man torvel.</source>
        <translation>Ein Editor für Übersetzungsdateien in reinem Text: jeder Eintrag von English.txt neben seinem Text in einer gewählten Sprache.

Das Befehlszeilenwerkzeug dazu ist torvel; siehe man torvel.</translation>
    </message>
    <message>
        <source>Go to the next or previous translation that is red, yellow, orange, outdated or in conflict, wrapping around; &quot;Nothing left to translate&quot; when there is none. This and every other jump (find, Replace, undo and redo, the filter) scrolls only up or down, so the identifier and English columns stay in view however wide they are</source>
        <translation>Zur nächsten oder vorherigen Übersetzung gehen, die rot, gelb, orange, veraltet oder im Konflikt ist, am Ende wieder von vorn; „Nichts mehr zu übersetzen“, wenn es keine gibt. Dieser und jeder andere Sprung (Suchen, Ersetzen, Rückgängig und Wiederholen, der Filter) rollt nur nach oben oder unten, sodass die Spalten für Bezeichner und Englisch sichtbar bleiben, wie breit sie auch sind</translation>
    </message>
    <message>
        <source>View &gt; Only Entries to Translate (a check mark): the grid shows only the red, yellow, orange and outdated entries and those in conflict, in the reference&apos;s order, with the figures of the whole file; an entry you finish stays in view until the filter is applied again (turned off and on, Reload, Open Folder, another language). Ctrl+J, find, Replace and Replace All work on the rows shown (an undo of a hidden row brings it back into view); Save writes every entry; &quot;No entries to translate&quot; when none is left. View &gt; Kinds to Translate chooses which of them it shows (Missing, Unchanged, Failing a Check, Outdated; all at first), remembered for the next start</source>
        <translation>Ansicht &gt; Nur zu übersetzende Einträge (ein Häkchen): Die Tabelle zeigt nur die roten, gelben, orangen und veralteten Einträge und die im Konflikt in der Reihenfolge der Referenz, mit den Zahlen der ganzen Datei; ein fertiger Eintrag bleibt sichtbar, bis der Filter erneut angewandt wird (aus- und eingeschaltet, Neu laden, Ordner öffnen, eine andere Sprache). Strg+J, Suchen, Ersetzen und Alle ersetzen wirken auf die angezeigten Zeilen (das Rückgängigmachen in einer verborgenen Zeile holt sie zurück in die Ansicht); Speichern schreibt alle Einträge; „Keine Einträge zu übersetzen“, wenn keiner übrig ist. Ansicht &gt; Arten zu übersetzender Einträge wählt, welche davon gezeigt werden (Fehlende, Unveränderte, Prüfung nicht bestanden, Veraltete; anfangs alle), und merkt sich die Wahl für den nächsten Start</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M, Ctrl+Alt+T</source>
        <translation>Strg+Alt+M, Strg+Alt+T</translation>
    </message>
    <message>
        <source>Edit &gt; Take Mine, Take Theirs: end the current entry&apos;s merge conflict keeping the file&apos;s translation, or taking the other side&apos;s; one undo step each</source>
        <translation>Bearbeiten &gt; Meine Fassung behalten, Deren Fassung übernehmen: den Zusammenführungskonflikt des aktuellen Eintrags beenden und die Übersetzung der Datei behalten oder die der anderen Seite übernehmen; je ein Rückgängig-Schritt</translation>
    </message>
    <message>
        <source>Alt+V, D; Alt+V, S</source>
        <translation>Alt+A, D; Alt+A, V</translation>
    </message>
    <message>
        <source>View &gt; Details, View &gt; Suggestions: show or close the details pane and the suggestions panel (their × buttons close them too)</source>
        <translation>Ansicht &gt; Details, Ansicht &gt; Vorschläge: den Detailbereich und den Vorschlagsbereich anzeigen oder schließen (ihre ×-Schaltflächen schließen sie ebenfalls)</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10 (in a cell&apos;s editor)</source>
        <translation>Menütaste, Umschalt+F10 (im Editor einer Zelle)</translation>
    </message>
    <message>
        <source>The spelling menu of the misspelt word at the text cursor (a right click on a misspelt word in a cell or an editor opens it too)</source>
        <translation>Das Rechtschreibmenü des falsch geschriebenen Worts an der Schreibmarke (ein Rechtsklick auf ein falsch geschriebenes Wort in einer Zelle oder einem Editor öffnet es ebenfalls)</translation>
    </message>
    <message>
        <source>Alt+A, Alt+C, Alt+W (in the replace row)</source>
        <translation>Alt+L, Alt+G, Alt+W (in der Ersetzen-Zeile)</translation>
    </message>
    <message>
        <source>Replace All; Match Case and Whole Words on or off</source>
        <translation>Alle ersetzen; Groß-/Kleinschreibung und Nur ganze Wörter ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Alt+M, Alt+R, Alt+K (on the bar of files changed on disk)</source>
        <translation>Alt+Z, Alt+E, Alt+M (auf der Leiste geänderter Dateien)</translation>
    </message>
    <message>
        <source>Merge the language file&apos;s changes with the unsaved edits; reload the files, after asking, as the edits would be lost; or keep the edits and close the bar</source>
        <translation>Die Änderungen der Sprachdatei mit den ungespeicherten Änderungen zusammenführen; die Dateien nach Rückfrage neu laden, da die Änderungen verloren gingen; oder die Änderungen behalten und die Leiste schließen</translation>
    </message>
</context>
<context>
    <name>torvel::ui::InterfaceLanguageMenu</name>
    <message>
        <source>&amp;Interface Language</source>
        <translation>&amp;Oberflächensprache</translation>
    </message>
    <message>
        <source>The language of the window&apos;s menus and messages, from the next start</source>
        <translation>Die Sprache der Menüs und Meldungen des Fensters, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>The interface language changes at the next start.</source>
        <translation>Die Oberflächensprache ändert sich beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>torvel::ui::MessageBoxes</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
</context>
<context>
    <name>torvel::ui::RecoveryKeeper</name>
    <message>
        <source>The unsaved edits cannot be kept for recovery: %1.</source>
        <translation>Die ungespeicherten Änderungen können nicht für eine Wiederherstellung aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>%1 has unsaved edits from %2 (%3 %4).</source>
        <translation>%1 hat ungespeicherte Änderungen vom %2 (%3 %4).</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source> %1 was changed since then.</source>
        <translation> %1 wurde seitdem geändert.</translation>
    </message>
    <message>
        <source> Recover them?</source>
        <translation> Wiederherstellen?</translation>
    </message>
    <message>
        <source>Recovered %1 unsaved edits.</source>
        <translation>%1 ungespeicherte Änderungen wiederhergestellt.</translation>
    </message>
    <message>
        <source> The conversion to %1 could not be done again.</source>
        <translation> Die Umwandlung in %1 konnte nicht erneut ausgeführt werden.</translation>
    </message>
    <message>
        <source> %1 whose identifiers English.txt no longer has were left out.</source>
        <translation> %1, deren Bezeichner English.txt nicht mehr hat, wurden ausgelassen.</translation>
    </message>
    <message>
        <source> %1 cannot hold &quot;%2&quot; of %3%4.</source>
        <translation> %1 kann „%2“ aus %3%4 nicht darstellen.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weiteren</translation>
    </message>
</context>
<context>
    <name>torvel::ui::ReplaceBar</name>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen d&amp;urch:</translation>
    </message>
    <message>
        <source>Replace in %1</source>
        <translation>Ersetzen in %1</translation>
    </message>
    <message>
        <source>Replaced %1 in %2</source>
        <translation>%1 in %2 ersetzt</translation>
    </message>
    <message>
        <source>occurrence</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>occurrences</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>No translation holds the text</source>
        <translation>Keine Übersetzung enthält den Text</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>%1 in %2 ersetzt.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Type the text to replace in the find field</source>
        <translation>Geben Sie den zu ersetzenden Text im Suchfeld ein</translation>
    </message>
    <message>
        <source>; nothing was replaced</source>
        <translation>; es wurde nichts ersetzt</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
</context>
<context>
    <name>torvel::ui::SpellChecking</name>
    <message>
        <source>Spelling &amp;Language</source>
        <translation>Sprache der Rechtschreib&amp;prüfung</translation>
    </message>
    <message>
        <source>Choose the dictionary the translations are checked with</source>
        <translation>Das Wörterbuch wählen, mit dem die Übersetzungen geprüft werden</translation>
    </message>
    <message>
        <source>The spelling dictionary for %1 could not be opened: %2.</source>
        <translation>Das Rechtschreibwörterbuch für %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: choose one in Edit &gt; Spelling Language</source>
        <translation>Kein Rechtschreibwörterbuch für %1: Wählen Sie eines unter Bearbeiten &gt; Sprache der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: install %2</source>
        <translation>Kein Rechtschreibwörterbuch für %1: Installieren Sie %2</translation>
    </message>
    <message>
        <source>&amp;Automatic (%1)</source>
        <translation>&amp;Automatisch (%1)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Keine Vorschläge)</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>Zum Wörterbuch &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
</context>
<context>
    <name>torvel::ui::SuggestionsPanel</name>
    <message>
        <source>&lt;b&gt;Suggestions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vorschläge&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Close the suggestions (View &gt; Suggestions shows them again)</source>
        <translation>Die Vorschläge schließen (Ansicht &gt; Vorschläge zeigt sie wieder an)</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <source>Show translations of the same and similar English texts under the grid</source>
        <translation>Übersetzungen gleicher und ähnlicher englischer Texte unter der Tabelle anzeigen</translation>
    </message>
    <message>
        <source>Use Suggestion %1</source>
        <translation>Vorschlag %1 übernehmen</translation>
    </message>
    <message>
        <source>Suggestion in %1</source>
        <translation>Vorschlag in %1</translation>
    </message>
    <message>
        <source>The suggestions could not be prepared: %1.</source>
        <translation>Die Vorschläge konnten nicht vorbereitet werden: %1.</translation>
    </message>
    <message>
        <source>Looking through the English texts…</source>
        <translation>Die englischen Texte werden durchsucht …</translation>
    </message>
    <message>
        <source>No suggestions for this entry</source>
        <translation>Keine Vorschläge für diesen Eintrag</translation>
    </message>
    <message>
        <source>Alt+1 or a double click puts it into the translation</source>
        <translation>Alt+1 oder ein Doppelklick übernimmt ihn in die Übersetzung</translation>
    </message>
    <message>
        <source>Alt+1 to Alt+%1 or a double click puts one into the translation</source>
        <translation>Alt+1 bis Alt+%1 oder ein Doppelklick übernimmt einen in die Übersetzung</translation>
    </message>
    <message>
        <source>The key of suggestion %1</source>
        <translation>Taste für Vorschlag %1</translation>
    </message>
    <message>
        <source>How similar the English text of suggestion %1 is</source>
        <translation>Ähnlichkeit des englischen Texts von Vorschlag %1</translation>
    </message>
    <message>
        <source>The English text of suggestion %1</source>
        <translation>Englischer Text von Vorschlag %1</translation>
    </message>
    <message>
        <source>The translation of suggestion %1</source>
        <translation>Übersetzung von Vorschlag %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Whether there are suggestions for the current entry</source>
        <translation>Ob es Vorschläge für den aktuellen Eintrag gibt</translation>
    </message>
    <message>
        <source>Close the suggestions</source>
        <translation>Vorschläge schließen</translation>
    </message>
</context>
<context>
    <name>torvel::ui::TMainForm</name>
    <message>
        <source>: choose its encoding in Files &gt; Encoding</source>
        <translation>: Wählen Sie die Kodierung unter Dateien &gt; Kodierung</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Ordner öffnen …</translation>
    </message>
    <message>
        <source>Work on the language files of another folder</source>
        <translation>An den Sprachdateien eines anderen Ordners arbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>Reload english and the selected language files</source>
        <translation>Die englische und die gewählte Sprachdatei neu laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;New Language...</source>
        <translation>&amp;Neue Sprache …</translation>
    </message>
    <message>
        <source>Start a language file of your own in this folder</source>
        <translation>Eine eigene Sprachdatei in diesem Ordner beginnen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>&amp;Ersetzen …</translation>
    </message>
    <message>
        <source>Replace a text in the translations</source>
        <translation>Einen Text in den Übersetzungen ersetzen</translation>
    </message>
    <message>
        <source>Next &amp;to Translate</source>
        <translation>&amp;Nächster zu übersetzender Eintrag</translation>
    </message>
    <message>
        <source>Go to the next entry that is missing, unchanged, fails a check or is outdated</source>
        <translation>Zum nächsten Eintrag gehen, der fehlt, unverändert ist, eine Prüfung nicht besteht oder veraltet ist</translation>
    </message>
    <message>
        <source>Pre&amp;vious to Translate</source>
        <translation>&amp;Vorheriger zu übersetzender Eintrag</translation>
    </message>
    <message>
        <source>Go to the previous entry that is missing, unchanged, fails a check or is outdated</source>
        <translation>Zum vorherigen Eintrag gehen, der fehlt, unverändert ist, eine Prüfung nicht besteht oder veraltet ist</translation>
    </message>
    <message>
        <source>&amp;Copy from English</source>
        <translation>Aus dem Englischen &amp;kopieren</translation>
    </message>
    <message>
        <source>Put the English text into the current translation</source>
        <translation>Den englischen Text in die aktuelle Übersetzung übernehmen</translation>
    </message>
    <message>
        <source>&amp;Accept as Is</source>
        <translation>Unverändert &amp;akzeptieren</translation>
    </message>
    <message>
        <source>Mark the unchanged or failing entries selected as intended</source>
        <translation>Die ausgewählten unveränderten oder fehlerhaften Einträge als gewollt markieren</translation>
    </message>
    <message>
        <source>Mark as &amp;Up to Date</source>
        <translation>Als aktuell &amp;markieren</translation>
    </message>
    <message>
        <source>Take the selected outdated entries&apos; translations as made from today&apos;s English text</source>
        <translation>Die Übersetzungen der ausgewählten veralteten Einträge als aus dem heutigen englischen Text gemacht annehmen</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>Recent &amp;Folders</source>
        <translation>&amp;Zuletzt geöffnete Ordner</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Show or close the pane with the current entry&apos;s whole texts</source>
        <translation>Den Bereich mit den vollständigen Texten des aktuellen Eintrags anzeigen oder schließen</translation>
    </message>
    <message>
        <source>F&amp;ill from Identical English Texts</source>
        <translation>Aus gleichen englischen Texten &amp;füllen</translation>
    </message>
    <message>
        <source>Give every empty translation the translation of a row with the same English text</source>
        <translation>Jeder leeren Übersetzung die Übersetzung einer Zeile mit demselben englischen Text geben</translation>
    </message>
    <message>
        <source>&amp;Kinds to Translate</source>
        <translation>&amp;Arten zu übersetzender Einträge</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Cannot work in the folder &quot;%1&quot;: %2</source>
        <translation>Im Ordner „%1“ kann nicht gearbeitet werden: %2</translation>
    </message>
    <message>
        <source>New Language</source>
        <translation>Neue Sprache</translation>
    </message>
    <message>
        <source>Name of the new language:</source>
        <translation>Name der neuen Sprache:</translation>
    </message>
    <message>
        <source>Only unchanged entries and ones that fail a check can be accepted</source>
        <translation>Nur unveränderte Einträge und solche, die eine Prüfung nicht bestehen, können akzeptiert werden</translation>
    </message>
    <message>
        <source>These lines are not valid %1 and will be saved byte for byte:<byte value="xd"/>
%2</source>
        <translation>Diese Zeilen sind kein gültiges %1 und werden Byte für Byte gespeichert:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fill from Identical English Texts</source>
        <translation>Aus gleichen englischen Texten füllen</translation>
    </message>
    <message>
        <source>Filled 1 entry from identical English texts.</source>
        <translation>1 Eintrag aus gleichen englischen Texten gefüllt.</translation>
    </message>
    <message>
        <source>Filled %1 entries from identical English texts.</source>
        <translation>%1 Einträge aus gleichen englischen Texten gefüllt.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Discard the translations typed before choosing a language?</source>
        <translation>Die vor der Wahl einer Sprache getippten Übersetzungen verwerfen?</translation>
    </message>
    <message>
        <source>%1 is not valid %2</source>
        <translation>%1 ist kein gültiges %2</translation>
    </message>
    <message>
        <source>%1 is not valid %2, so its other lines are likely in another encoding. Save the texts typed here in %2 among them? (Files &gt; Encoding reads the file in another encoding.)</source>
        <translation>%1 ist kein gültiges %2, seine übrigen Zeilen sind also wohl in einer anderen Kodierung. Die hier getippten Texte trotzdem in %2 dazwischen speichern? (Dateien &gt; Kodierung liest die Datei in einer anderen Kodierung.)</translation>
    </message>
    <message>
        <source>Save in %1</source>
        <translation>In %1 speichern</translation>
    </message>
    <message>
        <source>%1 was deleted, renamed or moved after it was loaded. Save it again as %2?</source>
        <translation>%1 wurde nach dem Laden gelöscht, umbenannt oder verschoben. Erneut als %2 speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saved %1 (%2 %3)</source>
        <translation>%1 gespeichert (%2 %3)</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>English.txt is missing from the folder</source>
        <translation>English.txt fehlt im Ordner</translation>
    </message>
    <message>
        <source>%1 dropped lines differ from an entry only in a dotted or dotless i, which the %2 locale tells apart</source>
        <translation>%1 verworfene Zeilen unterscheiden sich von einem Eintrag nur durch ein i mit oder ohne Punkt, das das Gebietsschema %2 unterscheidet</translation>
    </message>
    <message>
        <source>Some values were not found in original english file and were deleted:<byte value="xd"/>
</source>
        <translation>Einige Werte wurden in der englischen Originaldatei nicht gefunden und wurden gelöscht:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 of these lines differ from an entry only in a dotted or dotless i, which the %2 locale tells apart.<byte value="xd"/>
</source>
        <translation>%1 dieser Zeilen unterscheiden sich von einem Eintrag nur durch ein i mit oder ohne Punkt, das das Gebietsschema %2 unterscheidet.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>These lines name an entry that a line before them named; the earlier texts were replaced:<byte value="xd"/>
</source>
        <translation>Diese Zeilen nennen einen Eintrag, den schon eine frühere Zeile nannte; die früheren Texte wurden ersetzt:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> (replaced: </source>
        <translation> (ersetzt: </translation>
    </message>
    <message>
        <source>A NUL byte on line %1 ends the text of %2; these lines after it were not read and are left out of the next save:<byte value="xd"/>
</source>
        <translation>Ein NUL-Byte in Zeile %1 beendet den Text von %2; diese Zeilen danach wurden nicht gelesen und fehlen beim nächsten Speichern:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>A NUL byte on line %1 ends the text of English.txt; these lines after it were not read:<byte value="xd"/>
</source>
        <translation>Ein NUL-Byte in Zeile %1 beendet den Text von English.txt; diese Zeilen danach wurden nicht gelesen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Choose a language in the Languages menu</source>
        <translation>Wählen Sie eine Sprache im Menü Sprachen</translation>
    </message>
    <message>
        <source>Nothing left to translate</source>
        <translation>Nichts mehr zu übersetzen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> and reloaded.</source>
        <translation> und neu geladen.</translation>
    </message>
    <message>
        <source>Discard the unsaved edits and read %1 again?</source>
        <translation>Die ungespeicherten Änderungen verwerfen und %1 neu lesen?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>%1 wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>%1 were changed by another program</source>
        <translation>%1 wurden von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Take &amp;Mine</source>
        <translation>Meine Fassung &amp;behalten</translation>
    </message>
    <message>
        <source>End the current entry&apos;s merge conflict keeping the translation the file holds</source>
        <translation>Den Zusammenführungskonflikt des aktuellen Eintrags beenden und die Übersetzung der Datei behalten</translation>
    </message>
    <message>
        <source>Take T&amp;heirs</source>
        <translation>&amp;Deren Fassung übernehmen</translation>
    </message>
    <message>
        <source>End the current entry&apos;s merge conflict taking the other side&apos;s translation</source>
        <translation>Den Zusammenführungskonflikt des aktuellen Eintrags beenden und die Übersetzung der anderen Seite übernehmen</translation>
    </message>
    <message>
        <source>The current entry has no merge conflict</source>
        <translation>Der aktuelle Eintrag hat keinen Zusammenführungskonflikt</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was loaded. Merge its changes with yours, or overwrite it?</source>
        <translation>%1 wurde nach dem Laden von einem anderen Programm geändert. Dessen Änderungen mit Ihren zusammenführen oder die Datei überschreiben?</translation>
    </message>
    <message>
        <source>%1 was deleted, renamed or moved; nothing was merged.</source>
        <translation>%1 wurde gelöscht, umbenannt oder verschoben; nichts wurde zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 cannot be merged, as the text last read from it is not in the format; nothing was merged.</source>
        <translation>%1 kann nicht zusammengeführt werden, da der zuletzt daraus gelesene Text nicht im Format ist; nichts wurde zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 cannot be merged: line %2 is not in the format (a merge conflict, or no text); nothing was merged.</source>
        <translation>%1 kann nicht zusammengeführt werden: Zeile %2 ist nicht im Format (ein Merge-Konflikt oder kein Text); nichts wurde zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 is now in %2, not %3; nothing was merged. Reload reads it as it is.</source>
        <translation>%1 ist jetzt in %2, nicht in %3; nichts wurde zusammengeführt. Neu laden liest die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The translations were converted to another encoding since %1 was read; nothing was merged. Reload reads the file, Save overwrites it.</source>
        <translation>Die Übersetzungen wurden seit dem Lesen von %1 in eine andere Kodierung umgewandelt; nichts wurde zusammengeführt. Neu laden liest die Datei, Speichern überschreibt sie.</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Zusammenführen mit %1</translation>
    </message>
    <message>
        <source>Merged the changes another program made to %1 (%2 taken).</source>
        <translation>Änderungen eines anderen Programms an %1 zusammengeführt (%2 übernommen).</translation>
    </message>
    <message>
        <source>Merged the changes another program made to %1 (%2 taken, %3 in conflict: choose Take Mine or Take Theirs).</source>
        <translation>Änderungen eines anderen Programms an %1 zusammengeführt (%2 übernommen, %3 im Konflikt: wählen Sie „Meine Fassung behalten“ oder „Deren Fassung übernehmen“).</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Each entry&apos;s identifier, English text and translation</source>
        <translation>Bezeichner, englischer Text und Übersetzung jedes Eintrags</translation>
    </message>
    <message>
        <source>What the current translation&apos;s checks found</source>
        <translation>Ergebnis der Prüfungen der aktuellen Übersetzung</translation>
    </message>
    <message>
        <source>How far the language is</source>
        <translation>Fortschritt der Sprache</translation>
    </message>
    <message>
        <source>Whether the folder has English.txt</source>
        <translation>Ob der Ordner English.txt enthält</translation>
    </message>
    <message>
        <source>What the last save wrote</source>
        <translation>Was das letzte Speichern geschrieben hat</translation>
    </message>
</context>
<context>
    <name>torvel::ui::TranslationGrid</name>
    <message>
        <source>A hint in the empty translation column</source>
        <translation>Hinweis in der leeren Übersetzungsspalte</translation>
    </message>
</context>
<context>
    <name>torvel::ui::TranslationModel</name>
    <message>
        <source>English changed since this was translated.</source>
        <translation>Der englische Text hat sich seit dieser Übersetzung geändert.</translation>
    </message>
    <message>
        <source>Accepted as is.</source>
        <translation>Unverändert akzeptiert.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The text is %1 bytes long.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Text ist %1 Bytes lang.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ident</source>
        <translation>Bezeichner</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Changed differently in a merge: choose Take Mine or Take Theirs.</source>
        <translation>Bei einer Zusammenführung auf beiden Seiten verschieden geändert: Wählen Sie „Meine Fassung behalten“ oder „Deren Fassung übernehmen“.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>placeholders differ</source>
        <translation>Platzhalter weichen ab</translation>
    </message>
    <message>
        <source>placeholders in another order</source>
        <translation>Platzhalter in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>access key differs</source>
        <translation>Zugriffstaste weicht ab</translation>
    </message>
    <message>
        <source>leading spaces differ</source>
        <translation>Leerzeichen am Anfang weichen ab</translation>
    </message>
    <message>
        <source>trailing spaces differ</source>
        <translation>Leerzeichen am Ende weichen ab</translation>
    </message>
    <message>
        <source>final punctuation differs</source>
        <translation>Satzzeichen am Ende weicht ab</translation>
    </message>
    <message>
        <source>escapes differ</source>
        <translation>Escape-Sequenzen weichen ab</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>fails a check</source>
        <translation>besteht eine Prüfung nicht</translation>
    </message>
    <message>
        <source>fails a check: %1</source>
        <translation>besteht eine Prüfung nicht: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>akzeptiert</translation>
    </message>
    <message>
        <source>outdated</source>
        <translation>veraltet</translation>
    </message>
    <message>
        <source>in conflict</source>
        <translation>im Konflikt</translation>
    </message>
</context>
<context>
    <name>torvel::ui::UndoHistory</name>
    <message>
        <source>Mark as Up to Date in %1</source>
        <translation>Als aktuell markieren in %1</translation>
    </message>
    <message>
        <source>Mark as Up to Date</source>
        <translation>Als aktuell markieren</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation>Tippen in %1</translation>
    </message>
    <message>
        <source>Paste in %1</source>
        <translation>Einfügen in %1</translation>
    </message>
    <message>
        <source>Copy from English in %1</source>
        <translation>Kopie aus dem Englischen in %1</translation>
    </message>
    <message>
        <source>Take Mine in %1</source>
        <translation>Meine Fassung behalten in %1</translation>
    </message>
    <message>
        <source>Take Theirs in %1</source>
        <translation>Deren Fassung übernehmen in %1</translation>
    </message>
</context>
</TS>
