<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Checks</name>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>deux fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>The English text has %1; the translation has none.</source>
        <translation>Le texte anglais contient %1&#xa0;; la traduction n’en a aucun.</translation>
    </message>
    <message>
        <source>The translation has %1, which the English text does not have.</source>
        <translation>La traduction contient %1, que le texte anglais n’a pas.</translation>
    </message>
    <message>
        <source>The English text has %1 %2; the translation has it %3.</source>
        <translation>Le texte anglais contient %1 %2&#xa0;; la traduction le contient %3.</translation>
    </message>
    <message>
        <source>The translation has %1 %2; the English text has it %3.</source>
        <translation>La traduction contient %1 %2&#xa0;; le texte anglais le contient %3.</translation>
    </message>
    <message>
        <source>The translation has %1 in another order than the English text (%2); without numbers such as %3, the order must stay.</source>
        <translation>La traduction contient %1 dans un autre ordre que le texte anglais (%2)&#xa0;; sans numéros comme %3, l’ordre doit rester le même.</translation>
    </message>
    <message>
        <source>The English text has %1 as placeholder %2; the translation has %3.</source>
        <translation>Le texte anglais a %1 comme paramètre %2&#xa0;; la traduction a %3.</translation>
    </message>
    <message>
        <source>The English text has %1 as placeholder %2; the translation has none.</source>
        <translation>Le texte anglais a %1 comme paramètre %2&#xa0;; la traduction n’en a aucun.</translation>
    </message>
    <message>
        <source>The translation has %1 and %2 other placeholders that the English text does not have.</source>
        <translation>La traduction contient %1 et %2 autres paramètres que le texte anglais n’a pas.</translation>
    </message>
    <message>
        <source>The translation ends with &quot;%1&quot;, an unfinished placeholder.</source>
        <translation>La traduction se termine par «&#xa0;%1&#xa0;», un paramètre inachevé.</translation>
    </message>
    <message>
        <source>The translation ends with &quot;%1&quot;, which is no placeholder; a percent sign is written &quot;%2&quot;.</source>
        <translation>La traduction se termine par «&#xa0;%1&#xa0;», qui n’est pas un paramètre&#xa0;; un signe pour cent s’écrit «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The translation has &quot;%1&quot;, which is no placeholder; a percent sign is written &quot;%2&quot;.</source>
        <translation>La traduction contient «&#xa0;%1&#xa0;», qui n’est pas un paramètre&#xa0;; un signe pour cent s’écrit «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The translation has &quot;%1&quot;, but placeholders are numbered from 1.</source>
        <translation>La traduction contient «&#xa0;%1&#xa0;», mais les paramètres sont numérotés à partir de 1.</translation>
    </message>
    <message>
        <source>The translation mixes numbered and unnumbered placeholders (&quot;%1&quot;); number all of them or none.</source>
        <translation>La traduction mêle des paramètres numérotés et non numérotés («&#xa0;%1&#xa0;»)&#xa0;; numérotez-les tous ou aucun.</translation>
    </message>
    <message>
        <source>The translation takes one placeholder as two different kinds (&quot;%1&quot;).</source>
        <translation>La traduction emploie un même paramètre avec deux types différents («&#xa0;%1&#xa0;»).</translation>
    </message>
    <message>
        <source>The English text has an access key (&amp;); the translation has none.</source>
        <translation>Le texte anglais a une touche d’accès (&amp;)&#xa0;; la traduction n’en a pas.</translation>
    </message>
    <message>
        <source>The translation has an access key (&amp;); the English text has none.</source>
        <translation>La traduction a une touche d’accès (&amp;)&#xa0;; le texte anglais n’en a pas.</translation>
    </message>
    <message>
        <source>The translation has the escapes %1 in another order than the English text (%2).</source>
        <translation>La traduction contient les séquences d’échappement %1 dans un autre ordre que le texte anglais (%2).</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>%1 spaces</source>
        <translation>%1 espaces</translation>
    </message>
    <message>
        <source>The English text starts with %1; the translation does not.</source>
        <translation>Le texte anglais commence par %1&#xa0;; la traduction, non.</translation>
    </message>
    <message>
        <source>The translation starts with %1; the English text does not.</source>
        <translation>La traduction commence par %1&#xa0;; le texte anglais, non.</translation>
    </message>
    <message>
        <source>The English text starts with %1; the translation with %2.</source>
        <translation>Le texte anglais commence par %1&#xa0;; la traduction par %2.</translation>
    </message>
    <message>
        <source>The English text ends with %1; the translation does not.</source>
        <translation>Le texte anglais se termine par %1&#xa0;; la traduction, non.</translation>
    </message>
    <message>
        <source>The translation ends with %1; the English text does not.</source>
        <translation>La traduction se termine par %1&#xa0;; le texte anglais, non.</translation>
    </message>
    <message>
        <source>The English text ends with %1; the translation with %2.</source>
        <translation>Le texte anglais se termine par %1&#xa0;; la traduction par %2.</translation>
    </message>
    <message>
        <source>The English text ends with &quot;%1&quot;; the translation does not.</source>
        <translation>Le texte anglais se termine par «&#xa0;%1&#xa0;»&#xa0;; la traduction, non.</translation>
    </message>
    <message>
        <source>The translation ends with &quot;%1&quot;; the English text does not.</source>
        <translation>La traduction se termine par «&#xa0;%1&#xa0;»&#xa0;; le texte anglais, non.</translation>
    </message>
    <message>
        <source>The English text ends with &quot;%1&quot;; the translation with &quot;%2&quot;.</source>
        <translation>Le texte anglais se termine par «&#xa0;%1&#xa0;»&#xa0;; la traduction par «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1 could not be loaded completely: %2.</source>
        <translation>%1 n’a pas pu être chargé entièrement&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be merged completely: %2.</source>
        <translation>%1 n’a pas pu être fusionné entièrement&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 n’a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 has no empty line after its header; nothing was loaded.</source>
        <translation>%1 n’a pas de ligne vide après son en-tête&#xa0;; rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2; the file was not changed.</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2&#xa0;; le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>%1 was not saved: %2 is missing or has no entries, and the file would be left with none.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: %2 est absent ou n’a aucune entrée, et le fichier n’en garderait aucune.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was loaded; nothing was written.</source>
        <translation>%1 a été modifié par un autre programme après son chargement&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 was not saved: its last load failed (%2), and a save would drop every text not loaded; nothing was written. Reload once the file is mended.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: son dernier chargement a échoué (%2), et un enregistrement perdrait tous les textes non chargés&#xa0;; rien n’a été écrit. Rechargez-le une fois le fichier réparé.</translation>
    </message>
    <message>
        <source>%1 was deleted, renamed or moved after it was loaded; nothing was written.</source>
        <translation>%1 a été supprimé, renommé ou déplacé après son chargement&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The folder %1 was renamed, moved or deleted after %2 was loaded; nothing was written.</source>
        <translation>Le dossier %1 a été renommé, déplacé ou supprimé après le chargement de %2&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); it is set aside, and the next save writes it anew.</source>
        <translation>%1 est illisible (%2)&#xa0;; il est mis de côté, et le prochain enregistrement le réécrit.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Never committed</source>
        <translation>Absente de tout commit</translation>
    </message>
    <message>
        <source>Last changed by %1 on %2</source>
        <translation>Dernière modification par %1 le %2</translation>
    </message>
    <message>
        <source>Last changed by %1 on %2: %3</source>
        <translation>Dernière modification par %1 le %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Changed since the last commit</source>
        <translation>Modifiée depuis le dernier commit</translation>
    </message>
    <message>
        <source>The history of %1 cannot be read: %2.</source>
        <translation>L’historique de %1 est illisible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The history of %1 cannot be read: out of memory.</source>
        <translation>L’historique de %1 est illisible&#xa0;: mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>NewLanguage</name>
    <message>
        <source>A language needs a name</source>
        <translation>Une langue doit avoir un nom</translation>
    </message>
    <message>
        <source>A language name cannot hold &quot;/&quot;</source>
        <translation>Un nom de langue ne peut pas contenir «&#xa0;/&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is the English reference, not a language</source>
        <translation>%1 est la référence anglaise, pas une langue</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 existe déjà</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>it ends in the middle of line %1</source>
        <translation>il s’arrête au milieu de la ligne %1</translation>
    </message>
    <message>
        <source>its first line is not &quot;%1&quot;</source>
        <translation>sa première ligne n’est pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>line 2 is not an encoding&apos;s</source>
        <translation>la ligne 2 n’indique pas un encodage</translation>
    </message>
    <message>
        <source>line %1 is not an entry&apos;s</source>
        <translation>la ligne %1 n’est pas celle d’une entrée</translation>
    </message>
</context>
<context>
    <name>torvel::ui::AlsoShownMenu</name>
    <message>
        <source>&amp;Also Show Language</source>
        <translation>Afficher &amp;aussi la langue</translation>
    </message>
    <message>
        <source>Show another language&apos;s text for the current entry under the English text</source>
        <translation>Afficher le texte d’une autre langue pour l’entrée courante sous le texte anglais</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
</context>
<context>
    <name>torvel::ui::ChangedOnDiskBar</name>
    <message>
        <source>&amp;Reload</source>
        <translation>R&amp;echarger</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder les miennes</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Fusi&amp;onner</translation>
    </message>
    <message>
        <source>Files another program changed</source>
        <translation>Fichiers modifiés par un autre programme</translation>
    </message>
</context>
<context>
    <name>torvel::ui::CheckStatus</name>
    <message>
        <source>English changed since this was translated.</source>
        <translation>L’anglais a changé depuis cette traduction.</translation>
    </message>
    <message>
        <source>Accepted as is.</source>
        <translation>Acceptée telle quelle.</translation>
    </message>
    <message>
        <source>Changed differently in a merge: choose Take Mine or Take Theirs.</source>
        <translation>Modifiée différemment des deux côtés d’une fusion&#xa0;: choisissez Garder ma version ou Prendre leur version.</translation>
    </message>
</context>
<context>
    <name>torvel::ui::DetailsPane</name>
    <message>
        <source>The English text is %1 bytes long, too long to show here whole: the pane shows its start.</source>
        <translation>Le texte anglais fait %1 octets, trop long pour être affiché ici en entier&#xa0;: le panneau en montre le début.</translation>
    </message>
    <message>
        <source>The translation is %1 bytes long, too long to show here whole: the pane shows its start.</source>
        <translation>La traduction fait %1 octets, trop longue pour être affichée ici en entier&#xa0;: le panneau en montre le début.</translation>
    </message>
    <message>
        <source>Edit it in its cell (F2), which takes it whole.</source>
        <translation>Modifiez-la dans sa cellule (F2), qui la prend en entier.</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>Texte %1</translation>
    </message>
    <message>
        <source>The %1 text is %2 bytes long, too long to show here whole: the pane shows its start.</source>
        <translation>Le texte %1 fait %2 octets, trop long pour être affiché ici en entier&#xa0;: le panneau en montre le début.</translation>
    </message>
    <message>
        <source>(no text)</source>
        <translation>(aucun texte)</translation>
    </message>
    <message>
        <source>(reading %1…)</source>
        <translation>(lecture de %1…)</translation>
    </message>
    <message>
        <source>&lt;b&gt;English changed:&lt;/b&gt; </source>
        <translation>&lt;b&gt;L’anglais a changé&#xa0;:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>the texts are too long to compare here.</source>
        <translation>les textes sont trop longs pour être comparés ici.</translation>
    </message>
    <message>
        <source>Take Mine</source>
        <translation>Garder ma version</translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation>Prendre leur version</translation>
    </message>
    <message>
        <source>Changed differently in a merge:</source>
        <translation>Modifiée différemment des deux côtés d’une fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Mine: %1</source>
        <translation>Ma version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Theirs: %1</source>
        <translation>Leur version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Theirs: deleted on the other side</source>
        <translation>Leur version&#xa0;: supprimée de l’autre côté</translation>
    </message>
    <message>
        <source>Base: %1</source>
        <translation>Version d’origine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Base: none, added on both sides</source>
        <translation>Version d’origine&#xa0;: aucune, ajoutée des deux côtés</translation>
    </message>
    <message>
        <source>The current entry&apos;s identifier</source>
        <translation>Identifiant de l’entrée courante</translation>
    </message>
    <message>
        <source>English text</source>
        <translation>Texte anglais</translation>
    </message>
    <message>
        <source>The language also shown</source>
        <translation>Langue également affichée</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>What the translation&apos;s checks found</source>
        <translation>Résultat des vérifications de la traduction</translation>
    </message>
    <message>
        <source>Why the translation cannot be edited here</source>
        <translation>Pourquoi la traduction ne peut pas être modifiée ici</translation>
    </message>
    <message>
        <source>How the English text changed since the translation was made</source>
        <translation>Modification du texte anglais depuis la traduction</translation>
    </message>
    <message>
        <source>Who last changed the entry in git</source>
        <translation>Dernière modification de l’entrée dans git</translation>
    </message>
    <message>
        <source>The two sides of the merge conflict</source>
        <translation>Les deux versions du conflit de fusion</translation>
    </message>
</context>
<context>
    <name>torvel::ui::EncodingMenu</name>
    <message>
        <source>&amp;Encoding</source>
        <translation>Enco&amp;dage</translation>
    </message>
    <message>
        <source>Read the language file in another encoding</source>
        <translation>Lire le fichier de langue dans un autre encodage</translation>
    </message>
    <message>
        <source>Convert to &amp;UTF-8</source>
        <translation>Convertir en &amp;UTF-8</translation>
    </message>
    <message>
        <source>Write the whole language file in UTF-8 on the next save</source>
        <translation>Écrire tout le fichier de langue en UTF-8 au prochain enregistrement</translation>
    </message>
    <message>
        <source> (English.txt: %1)</source>
        <translation> (English.txt&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>balte</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>chinois simplifié</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>chinois traditionnel</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cyrillique</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hébreu</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>coréen</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>thaï</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turc</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukrainien</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnamien</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>The encoding the language file is read in</source>
        <translation>Encodage dans lequel le fichier de langue est lu</translation>
    </message>
</context>
<context>
    <name>torvel::ui::ExchangeMenu</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>Ex&amp;porter…</translation>
    </message>
    <message>
        <source>Write the current language for another translation tool (PO, XLIFF, TMX, CSV)</source>
        <translation>Écrire la langue courante pour un autre outil de traduction (PO, XLIFF, TMX, CSV)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>Take translations from another tool&apos;s file into the current language</source>
        <translation>Reprendre dans la langue courante les traductions du fichier d’un autre outil</translation>
    </message>
    <message>
        <source>gettext PO (*.po *.pot)</source>
        <translation>PO de gettext (*.po *.pot)</translation>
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
        <translation>Mémoire de traduction TMX (*.tmx)</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>Tableur CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no format to export in: choose one of the file types.</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun format d’export&#xa0;: choisissez l’un des types de fichier.</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exporté vers %2</translation>
    </message>
    <message>
        <source> · left out, as XML cannot hold their identifier or note: %1</source>
        <translation> · omises, car XML ne peut contenir leur identifiant ou leur note&#xa0;: %1</translation>
    </message>
    <message>
        <source>Translation files (*.po *.pot *.xlf *.xliff *.tmx *.csv)</source>
        <translation>Fichiers de traduction (*.po *.pot *.xlf *.xliff *.tmx *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in none of the formats this program imports (PO, XLIFF, TMX, CSV).</source>
        <translation>«&#xa0;%1&#xa0;» n’est dans aucun des formats que ce programme importe (PO, XLIFF, TMX, CSV).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: line %2: %3</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être importé&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être importé&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no translations into %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune traduction en %2.</translation>
    </message>
    <message>
        <source>Imported %1: %2 entries changed</source>
        <translation>%1 importé&#xa0;: %2 entrées modifiées</translation>
    </message>
    <message>
        <source>Imported %1: nothing changed</source>
        <translation>%1 importé&#xa0;: rien n’a changé</translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import de %1</translation>
    </message>
    <message>
        <source>not in English.txt</source>
        <translation>absent de English.txt</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contient un saut de ligne</translation>
    </message>
    <message>
        <source>%1 cannot hold &quot;%2&quot;</source>
        <translation>%1 ne peut contenir «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source> · not imported: %1</source>
        <translation> · non importées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>torvel::ui::Figures</name>
    <message>
        <source>%1 of %2 translated · %3 missing · %4 unchanged</source>
        <translation>%1 sur %2 traduites · %3 manquantes · %4 inchangées</translation>
    </message>
    <message>
        <source> · %1 accepted</source>
        <translation> · %1 acceptées</translation>
    </message>
    <message>
        <source> · %1 outdated</source>
        <translation> · %1 périmées</translation>
    </message>
    <message>
        <source> · %1 in conflict</source>
        <translation> · %1 en conflit</translation>
    </message>
</context>
<context>
    <name>torvel::ui::FindBar</name>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>&amp;Only Matches</source>
        <translation>Correspondances &amp;seules</translation>
    </message>
    <message>
        <source>Show only the rows that match</source>
        <translation>N’afficher que les lignes qui correspondent</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 correspondance</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 correspondances</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>How many matches there are</source>
        <translation>Nombre de correspondances</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Correspondance précédente</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Correspondance suivante</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
</context>
<context>
    <name>torvel::ui::GridFilter</name>
    <message>
        <source>&amp;Only Entries to Translate</source>
        <translation>&amp;Uniquement les entrées à traduire</translation>
    </message>
    <message>
        <source>Show only the entries that are missing, unchanged, fail a check or are outdated</source>
        <translation>N’afficher que les entrées manquantes, inchangées, en échec d’une vérification ou périmées</translation>
    </message>
    <message>
        <source>&amp;Missing</source>
        <translation>&amp;Manquantes</translation>
    </message>
    <message>
        <source>&amp;Unchanged</source>
        <translation>&amp;Inchangées</translation>
    </message>
    <message>
        <source>&amp;Failing a Check</source>
        <translation>En échec de &amp;vérification</translation>
    </message>
    <message>
        <source>&amp;Outdated</source>
        <translation>&amp;Périmées</translation>
    </message>
    <message>
        <source>Whether Only Entries to Translate shows these entries</source>
        <translation>Si «&#xa0;Uniquement les entrées à traduire&#xa0;» affiche ces entrées</translation>
    </message>
    <message>
        <source>No entries to translate</source>
        <translation>Aucune entrée à traduire</translation>
    </message>
    <message>
        <source>No matching entries</source>
        <translation>Aucune entrée correspondante</translation>
    </message>
</context>
<context>
    <name>torvel::ui::GridSpelling</name>
    <message>
        <source>Spelling Correction in %1</source>
        <translation>Correction orthographique dans %1</translation>
    </message>
</context>
<context>
    <name>torvel::ui::HelpMenu</name>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open another folder of language files</source>
        <translation>Ouvrir un autre dossier de fichiers de langue</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Reload English.txt and the current language&apos;s file</source>
        <translation>Recharger English.txt et le fichier de la langue courante</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save the current language&apos;s file (the first save keeps the old one as &lt;Language&gt;.~txt)</source>
        <translation>Enregistrer le fichier de la langue courante (le premier enregistrement garde l’ancien sous le nom &lt;Langue&gt;.~txt)</translation>
    </message>
    <message>
        <source>Typing, F2, double click</source>
        <translation>Saisie, F2, double-clic</translation>
    </message>
    <message>
        <source>Edit the current translation; every key is written into the cell at once</source>
        <translation>Modifier la traduction courante&#xa0;; chaque touche est écrite aussitôt dans la cellule</translation>
    </message>
    <message>
        <source>Enter, Escape</source>
        <translation>Entrée, Échap</translation>
    </message>
    <message>
        <source>Close the editor (what was typed stays)</source>
        <translation>Fermer l’éditeur (ce qui a été saisi reste)</translation>
    </message>
    <message>
        <source>Shift+arrows, Shift+click</source>
        <translation>Maj+flèches, Maj+clic</translation>
    </message>
    <message>
        <source>Select several translations</source>
        <translation>Sélectionner plusieurs traductions</translation>
    </message>
    <message>
        <source>Ctrl+J, Ctrl+Shift+J</source>
        <translation>Ctrl+J, Ctrl+Maj+J</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Maj+T</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Copy the English text into the current translation</source>
        <translation>Copier le texte anglais dans la traduction courante</translation>
    </message>
    <message>
        <source>Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Ctrl+Z&#xa0;; Ctrl+Maj+Z ou Ctrl+Y</translation>
    </message>
    <message>
        <source>Undo and redo (Edit &gt; Undo and Redo, which name the step: &quot;Undo Typing in MENU_OPEN&quot;)</source>
        <translation>Annuler et rétablir (Édition &gt; Annuler et Refaire, qui nomment l’étape&#xa0;: «&#xa0;Annuler Saisie dans MENU_OPEN&#xa0;»)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Maj+A</translation>
    </message>
    <message>
        <source>Accept the current or selected yellow and orange entries as they are</source>
        <translation>Accepter telles quelles les entrées jaunes et orange courantes ou sélectionnées</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Ctrl+Maj+U</translation>
    </message>
    <message>
        <source>Mark the current or selected outdated entries as up to date: their translations are taken as made from today&apos;s English text</source>
        <translation>Marquer comme à jour les entrées périmées courantes ou sélectionnées&#xa0;: leurs traductions sont considérées comme faites à partir du texte anglais actuel</translation>
    </message>
    <message>
        <source>Alt+1 … Alt+5</source>
        <translation>Alt+1 … Alt+5</translation>
    </message>
    <message>
        <source>Put suggestion 1 to 5 of the panel under the grid into the current translation (a double click on it does the same)</source>
        <translation>Mettre la suggestion 1 à 5 du panneau sous la grille dans la traduction courante (un double-clic dessus fait de même)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find: the bar under the grid finds identifiers, English texts and translations as you type, letter case ignored, says &quot;3 of 41&quot; or &quot;No match&quot;, and highlights the matched text in the cells. The count is of the matches F3 reaches: while a filter hides rows, only the matches shown; while the replace row is open, only the translations that its Match Case and Whole Words let through, as Replace does</source>
        <translation>Rechercher&#xa0;: la barre sous la grille trouve les identifiants, les textes anglais et les traductions au fil de la saisie, sans tenir compte de la casse, indique «&#xa0;3 sur 41&#xa0;» ou «&#xa0;Aucune correspondance&#xa0;» et surligne le texte trouvé dans les cellules. Le compte est celui des correspondances que F3 atteint&#xa0;: quand un filtre masque des lignes, seulement les correspondances affichées&#xa0;; quand la ligne de remplacement est ouverte, seulement les traductions que laissent passer ses options Respecter la casse et Mots entiers, comme pour Remplacer</translation>
    </message>
    <message>
        <source>Enter or F3, Shift+Enter or Shift+F3</source>
        <translation>Entrée ou F3, Maj+Entrée ou Maj+F3</translation>
    </message>
    <message>
        <source>Next and previous match, wrapping around</source>
        <translation>Correspondance suivante et précédente, en reprenant au début</translation>
    </message>
    <message>
        <source>Alt+O (in the find bar)</source>
        <translation>Alt+S (dans la barre de recherche)</translation>
    </message>
    <message>
        <source>Only Matches: the grid shows only the rows that match; with Only Entries to Translate on too, only the rows both let through. A closed find bar filters nothing</source>
        <translation>Correspondances seules&#xa0;: la grille n’affiche que les lignes qui correspondent&#xa0;; avec aussi Uniquement les entrées à traduire, seulement les lignes que les deux laissent passer. Une barre de recherche fermée ne filtre rien</translation>
    </message>
    <message>
        <source>Escape (in the find bar)</source>
        <translation>Échap (dans la barre de recherche)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Replace: the find bar with a replace row under it. Replace (or Enter in its field) replaces every match in the current translation, then goes to the next translation that holds one; Replace All replaces in every translation as one undo step and says &quot;Replaced 12 occurrences in 9 entries.&quot;; Match Case and Whole Words narrow both. Without Match Case the replacement takes the case of what it replaces (&quot;Répertoire&quot; by &quot;dossier&quot; gives &quot;Dossier&quot;, &quot;RÉPERTOIRE&quot; gives &quot;DOSSIER&quot;; otherwise as typed). Identifiers and English texts are never changed</source>
        <translation>Remplacer&#xa0;: la barre de recherche avec une ligne de remplacement dessous. Remplacer (ou Entrée dans son champ) remplace toutes les correspondances de la traduction courante, puis va à la prochaine traduction qui en contient une&#xa0;; Tout remplacer remplace dans toutes les traductions en une seule étape d’annulation et indique «&#xa0;12 occurrences remplacées dans 9 entrées.&#xa0;»&#xa0;; Respecter la casse et Mots entiers restreignent les deux. Sans Respecter la casse, le remplacement prend la casse de ce qu’il remplace («&#xa0;Répertoire&#xa0;» par «&#xa0;dossier&#xa0;» donne «&#xa0;Dossier&#xa0;», «&#xa0;RÉPERTOIRE&#xa0;» donne «&#xa0;DOSSIER&#xa0;»&#xa0;; sinon tel que saisi). Les identifiants et les textes anglais ne sont jamais modifiés</translation>
    </message>
    <message>
        <source>Tab (in the grid)</source>
        <translation>Tab (dans la grille)</translation>
    </message>
    <message>
        <source>Edit the current translation in the details pane</source>
        <translation>Modifier la traduction courante dans le panneau des détails</translation>
    </message>
    <message>
        <source>Enter, Escape (in the details pane)</source>
        <translation>Entrée, Échap (dans le panneau des détails)</translation>
    </message>
    <message>
        <source>Back to the grid (what was typed stays)</source>
        <translation>Retour à la grille (ce qui a été saisi reste)</translation>
    </message>
    <message>
        <source>Alt+V, A</source>
        <translation>Alt+A, A</translation>
    </message>
    <message>
        <source>View &gt; Also Show Language: another language&apos;s text for the current entry under the English text in the details pane</source>
        <translation>Affichage &gt; Afficher aussi la langue&#xa0;: le texte d’une autre langue pour l’entrée courante, sous le texte anglais dans le panneau des détails</translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+V, Alt+L, Alt+H</source>
        <translation>Alt+F, Alt+D, Alt+A, Alt+L, Alt+I</translation>
    </message>
    <message>
        <source>The Files, Edit, View, Languages and Help menus</source>
        <translation>Les menus Fichiers, Édition, Affichage, Langues et Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>List the keys of the window</source>
        <translation>Lister les raccourcis clavier de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;About Torvel Translator</source>
        <translation>À &amp;propos de Torvel Translator</translation>
    </message>
    <message>
        <source>The program&apos;s version and what it is for</source>
        <translation>La version du programme et ce à quoi il sert</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Ce qu’ils font</translation>
    </message>
    <message>
        <source>About Torvel Translator</source>
        <translation>À propos de Torvel Translator</translation>
    </message>
    <message>
        <source>An editor for plain-text translation files: every entry of English.txt beside its text in one chosen language.

The command line beside it is torvel; see man torvel.</source>
        <translation>Un éditeur de fichiers de traduction en texte brut&#xa0;: chaque entrée d’English.txt à côté de son texte dans une langue choisie.

La ligne de commande qui l’accompagne est torvel&#xa0;; voir man torvel.</translation>
    </message>
    <message>
        <source>Go to the next or previous translation that is red, yellow, orange, outdated or in conflict, wrapping around; &quot;Nothing left to translate&quot; when there is none. This and every other jump (find, Replace, undo and redo, the filter) scrolls only up or down, so the identifier and English columns stay in view however wide they are</source>
        <translation>Aller à la traduction suivante ou précédente qui est rouge, jaune, orange, périmée ou en conflit, en reprenant au début&#xa0;; «&#xa0;Plus rien à traduire&#xa0;» s’il n’y en a plus. Ce saut et tous les autres (recherche, remplacement, annulation et rétablissement, filtre) ne font défiler que vers le haut ou le bas, si bien que les colonnes de l’identifiant et de l’anglais restent visibles, quelle que soit leur largeur</translation>
    </message>
    <message>
        <source>View &gt; Only Entries to Translate (a check mark): the grid shows only the red, yellow, orange and outdated entries and those in conflict, in the reference&apos;s order, with the figures of the whole file; an entry you finish stays in view until the filter is applied again (turned off and on, Reload, Open Folder, another language). Ctrl+J, find, Replace and Replace All work on the rows shown (an undo of a hidden row brings it back into view); Save writes every entry; &quot;No entries to translate&quot; when none is left. View &gt; Kinds to Translate chooses which of them it shows (Missing, Unchanged, Failing a Check, Outdated; all at first), remembered for the next start</source>
        <translation>Affichage &gt; Uniquement les entrées à traduire (une coche)&#xa0;: la grille n’affiche que les entrées rouges, jaunes, orange et périmées et celles en conflit, dans l’ordre de la référence, avec les chiffres du fichier entier&#xa0;; une entrée terminée reste visible jusqu’à ce que le filtre soit appliqué à nouveau (désactivé puis réactivé, Recharger, Ouvrir un dossier, une autre langue). Ctrl+J, la recherche, Remplacer et Tout remplacer agissent sur les lignes affichées (annuler une modification d’une ligne masquée la fait réapparaître)&#xa0;; Enregistrer écrit toutes les entrées&#xa0;; «&#xa0;Aucune entrée à traduire&#xa0;» quand il n’en reste aucune. Affichage &gt; Catégories à traduire choisit celles qu’il affiche (Manquantes, Inchangées, En échec de vérification, Périmées&#xa0;; toutes au départ), ce choix étant conservé pour le prochain démarrage</translation>
    </message>
    <message>
        <source>Ctrl+Alt+M, Ctrl+Alt+T</source>
        <translation>Ctrl+Alt+M, Ctrl+Alt+T</translation>
    </message>
    <message>
        <source>Edit &gt; Take Mine, Take Theirs: end the current entry&apos;s merge conflict keeping the file&apos;s translation, or taking the other side&apos;s; one undo step each</source>
        <translation>Édition &gt; Garder ma version, Prendre leur version&#xa0;: régler le conflit de fusion de l’entrée courante en gardant la traduction du fichier, ou en prenant celle de l’autre côté&#xa0;; une étape d’annulation chacune</translation>
    </message>
    <message>
        <source>Alt+V, D; Alt+V, S</source>
        <translation>Alt+A, D&#xa0;; Alt+A, S</translation>
    </message>
    <message>
        <source>View &gt; Details, View &gt; Suggestions: show or close the details pane and the suggestions panel (their × buttons close them too)</source>
        <translation>Affichage &gt; Détails, Affichage &gt; Suggestions&#xa0;: afficher ou fermer le panneau des détails et celui des suggestions (leurs boutons × les ferment aussi)</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10 (in a cell&apos;s editor)</source>
        <translation>Touche Menu, Maj+F10 (dans l’éditeur d’une cellule)</translation>
    </message>
    <message>
        <source>The spelling menu of the misspelt word at the text cursor (a right click on a misspelt word in a cell or an editor opens it too)</source>
        <translation>Le menu d’orthographe du mot mal orthographié sous le curseur de texte (un clic droit sur un mot mal orthographié dans une cellule ou un éditeur l’ouvre aussi)</translation>
    </message>
    <message>
        <source>Alt+A, Alt+C, Alt+W (in the replace row)</source>
        <translation>Alt+T, Alt+C, Alt+M (dans la ligne de remplacement)</translation>
    </message>
    <message>
        <source>Replace All; Match Case and Whole Words on or off</source>
        <translation>Tout remplacer&#xa0;; activer ou désactiver Respecter la casse et Mots entiers</translation>
    </message>
    <message>
        <source>Alt+M, Alt+R, Alt+K (on the bar of files changed on disk)</source>
        <translation>Alt+O, Alt+E, Alt+G (sur la barre des fichiers modifiés sur le disque)</translation>
    </message>
    <message>
        <source>Merge the language file&apos;s changes with the unsaved edits; reload the files, after asking, as the edits would be lost; or keep the edits and close the bar</source>
        <translation>Fusionner les modifications du fichier de langue avec les modifications non enregistrées&#xa0;; recharger les fichiers, après confirmation, car les modifications seraient perdues&#xa0;; ou garder les modifications et fermer la barre</translation>
    </message>
</context>
<context>
    <name>torvel::ui::InterfaceLanguageMenu</name>
    <message>
        <source>&amp;Interface Language</source>
        <translation>Langue de l’&amp;interface</translation>
    </message>
    <message>
        <source>The language of the window&apos;s menus and messages, from the next start</source>
        <translation>La langue des menus et des messages de la fenêtre, à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>The interface language changes at the next start.</source>
        <translation>La langue de l’interface change au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>torvel::ui::MessageBoxes</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Fusi&amp;onner</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
</context>
<context>
    <name>torvel::ui::RecoveryKeeper</name>
    <message>
        <source>The unsaved edits cannot be kept for recovery: %1.</source>
        <translation>Les modifications non enregistrées ne peuvent pas être conservées pour une récupération&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 has unsaved edits from %2 (%3 %4).</source>
        <translation>%1 a des modifications non enregistrées du %2 (%3 %4).</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source> %1 was changed since then.</source>
        <translation> %1 a été modifié depuis.</translation>
    </message>
    <message>
        <source> Recover them?</source>
        <translation> Les récupérer&#xa0;?</translation>
    </message>
    <message>
        <source>Recovered %1 unsaved edits.</source>
        <translation>%1 modifications non enregistrées récupérées.</translation>
    </message>
    <message>
        <source> The conversion to %1 could not be done again.</source>
        <translation> La conversion en %1 n’a pas pu être refaite.</translation>
    </message>
    <message>
        <source> %1 whose identifiers English.txt no longer has were left out.</source>
        <translation> %1 dont English.txt n’a plus les identifiants ont été écartées.</translation>
    </message>
    <message>
        <source> %1 cannot hold &quot;%2&quot; of %3%4.</source>
        <translation> %1 ne peut pas contenir «&#xa0;%2&#xa0;» de %3%4.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
</context>
<context>
    <name>torvel::ui::ReplaceBar</name>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer pa&amp;r&#xa0;:</translation>
    </message>
    <message>
        <source>Replace in %1</source>
        <translation>Remplacement dans %1</translation>
    </message>
    <message>
        <source>Replaced %1 in %2</source>
        <translation>%1 remplacées dans %2</translation>
    </message>
    <message>
        <source>occurrence</source>
        <translation>occurrence</translation>
    </message>
    <message>
        <source>occurrences</source>
        <translation>occurrences</translation>
    </message>
    <message>
        <source>No translation holds the text</source>
        <translation>Aucune traduction ne contient ce texte</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Replaced %1 in %2.</source>
        <translation>%1 remplacées dans %2.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>Type the text to replace in the find field</source>
        <translation>Saisissez le texte à remplacer dans le champ de recherche</translation>
    </message>
    <message>
        <source>; nothing was replaced</source>
        <translation>&#xa0;; rien n’a été remplacé</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
</context>
<context>
    <name>torvel::ui::SpellChecking</name>
    <message>
        <source>Spelling &amp;Language</source>
        <translation>Langue d’ortho&amp;graphe</translation>
    </message>
    <message>
        <source>Choose the dictionary the translations are checked with</source>
        <translation>Choisir le dictionnaire avec lequel les traductions sont vérifiées</translation>
    </message>
    <message>
        <source>The spelling dictionary for %1 could not be opened: %2.</source>
        <translation>Le dictionnaire orthographique pour %1 n’a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: choose one in Edit &gt; Spelling Language</source>
        <translation>Aucun dictionnaire orthographique pour %1&#xa0;: choisissez-en un dans Édition &gt; Langue d’orthographe</translation>
    </message>
    <message>
        <source>No spelling dictionary for %1: install %2</source>
        <translation>Aucun dictionnaire orthographique pour %1&#xa0;: installez %2</translation>
    </message>
    <message>
        <source>&amp;Automatic (%1)</source>
        <translation>&amp;Automatique (%1)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>&amp;Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
</context>
<context>
    <name>torvel::ui::SuggestionsPanel</name>
    <message>
        <source>&lt;b&gt;Suggestions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Suggestions&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Close the suggestions (View &gt; Suggestions shows them again)</source>
        <translation>Fermer les suggestions (Affichage &gt; Suggestions les affiche à nouveau)</translation>
    </message>
    <message>
        <source>&amp;Suggestions</source>
        <translation>&amp;Suggestions</translation>
    </message>
    <message>
        <source>Show translations of the same and similar English texts under the grid</source>
        <translation>Afficher sous la grille les traductions des textes anglais identiques et semblables</translation>
    </message>
    <message>
        <source>Use Suggestion %1</source>
        <translation>Utiliser la suggestion %1</translation>
    </message>
    <message>
        <source>Suggestion in %1</source>
        <translation>Suggestion dans %1</translation>
    </message>
    <message>
        <source>The suggestions could not be prepared: %1.</source>
        <translation>Les suggestions n’ont pas pu être préparées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Looking through the English texts…</source>
        <translation>Parcours des textes anglais…</translation>
    </message>
    <message>
        <source>No suggestions for this entry</source>
        <translation>Aucune suggestion pour cette entrée</translation>
    </message>
    <message>
        <source>Alt+1 or a double click puts it into the translation</source>
        <translation>Alt+1 ou un double-clic la met dans la traduction</translation>
    </message>
    <message>
        <source>Alt+1 to Alt+%1 or a double click puts one into the translation</source>
        <translation>Alt+1 à Alt+%1 ou un double-clic en met une dans la traduction</translation>
    </message>
    <message>
        <source>The key of suggestion %1</source>
        <translation>Touche de la suggestion %1</translation>
    </message>
    <message>
        <source>How similar the English text of suggestion %1 is</source>
        <translation>Ressemblance du texte anglais de la suggestion %1</translation>
    </message>
    <message>
        <source>The English text of suggestion %1</source>
        <translation>Texte anglais de la suggestion %1</translation>
    </message>
    <message>
        <source>The translation of suggestion %1</source>
        <translation>Traduction de la suggestion %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Whether there are suggestions for the current entry</source>
        <translation>Suggestions disponibles pour l’entrée courante</translation>
    </message>
    <message>
        <source>Close the suggestions</source>
        <translation>Fermer les suggestions</translation>
    </message>
</context>
<context>
    <name>torvel::ui::TMainForm</name>
    <message>
        <source>: choose its encoding in Files &gt; Encoding</source>
        <translation>&#xa0;: choisissez son encodage dans Fichiers &gt; Encodage</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Ouvrir un dossier…</translation>
    </message>
    <message>
        <source>Work on the language files of another folder</source>
        <translation>Travailler sur les fichiers de langue d’un autre dossier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Quitte l’application</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Rec&amp;harger</translation>
    </message>
    <message>
        <source>Reload english and the selected language files</source>
        <translation>Recharger l’anglais et le fichier de la langue choisie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;New Language...</source>
        <translation>&amp;Nouvelle langue…</translation>
    </message>
    <message>
        <source>Start a language file of your own in this folder</source>
        <translation>Commencer votre propre fichier de langue dans ce dossier</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>Re&amp;mplacer…</translation>
    </message>
    <message>
        <source>Replace a text in the translations</source>
        <translation>Remplacer un texte dans les traductions</translation>
    </message>
    <message>
        <source>Next &amp;to Translate</source>
        <translation>Suivante à &amp;traduire</translation>
    </message>
    <message>
        <source>Go to the next entry that is missing, unchanged, fails a check or is outdated</source>
        <translation>Aller à l’entrée suivante manquante, inchangée, en échec d’une vérification ou périmée</translation>
    </message>
    <message>
        <source>Pre&amp;vious to Translate</source>
        <translation>Précédente à tra&amp;duire</translation>
    </message>
    <message>
        <source>Go to the previous entry that is missing, unchanged, fails a check or is outdated</source>
        <translation>Aller à l’entrée précédente manquante, inchangée, en échec d’une vérification ou périmée</translation>
    </message>
    <message>
        <source>&amp;Copy from English</source>
        <translation>&amp;Copier depuis l’anglais</translation>
    </message>
    <message>
        <source>Put the English text into the current translation</source>
        <translation>Mettre le texte anglais dans la traduction courante</translation>
    </message>
    <message>
        <source>&amp;Accept as Is</source>
        <translation>&amp;Accepter telle quelle</translation>
    </message>
    <message>
        <source>Mark the unchanged or failing entries selected as intended</source>
        <translation>Marquer comme voulues les entrées inchangées ou en échec sélectionnées</translation>
    </message>
    <message>
        <source>Mark as &amp;Up to Date</source>
        <translation>Marquer comme à &amp;jour</translation>
    </message>
    <message>
        <source>Take the selected outdated entries&apos; translations as made from today&apos;s English text</source>
        <translation>Considérer les traductions des entrées périmées sélectionnées comme faites à partir du texte anglais actuel</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>Recent &amp;Folders</source>
        <translation>Dossiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Show or close the pane with the current entry&apos;s whole texts</source>
        <translation>Afficher ou fermer le panneau des textes complets de l’entrée courante</translation>
    </message>
    <message>
        <source>F&amp;ill from Identical English Texts</source>
        <translation>Remp&amp;lir depuis les textes anglais identiques</translation>
    </message>
    <message>
        <source>Give every empty translation the translation of a row with the same English text</source>
        <translation>Donner à chaque traduction vide la traduction d’une ligne au texte anglais identique</translation>
    </message>
    <message>
        <source>&amp;Kinds to Translate</source>
        <translation>&amp;Catégories à traduire</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Cannot work in the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de travailler dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>New Language</source>
        <translation>Nouvelle langue</translation>
    </message>
    <message>
        <source>Name of the new language:</source>
        <translation>Nom de la nouvelle langue&#xa0;:</translation>
    </message>
    <message>
        <source>Only unchanged entries and ones that fail a check can be accepted</source>
        <translation>Seules les entrées inchangées ou en échec d’une vérification peuvent être acceptées</translation>
    </message>
    <message>
        <source>These lines are not valid %1 and will be saved byte for byte:<byte value="xd"/>
%2</source>
        <translation>Ces lignes ne sont pas du %1 valide et seront enregistrées octet par octet&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fill from Identical English Texts</source>
        <translation>Remplir depuis les textes anglais identiques</translation>
    </message>
    <message>
        <source>Filled 1 entry from identical English texts.</source>
        <translation>1 entrée remplie depuis des textes anglais identiques.</translation>
    </message>
    <message>
        <source>Filled %1 entries from identical English texts.</source>
        <translation>%1 entrées remplies depuis des textes anglais identiques.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Discard the translations typed before choosing a language?</source>
        <translation>Abandonner les traductions saisies avant le choix d’une langue&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is not valid %2</source>
        <translation>%1 n’est pas du %2 valide</translation>
    </message>
    <message>
        <source>%1 is not valid %2, so its other lines are likely in another encoding. Save the texts typed here in %2 among them? (Files &gt; Encoding reads the file in another encoding.)</source>
        <translation>%1 n’est pas du %2 valide, ses autres lignes sont donc sans doute dans un autre encodage. Enregistrer parmi elles en %2 les textes saisis ici&#xa0;? (Fichiers &gt; Encodage lit le fichier dans un autre encodage.)</translation>
    </message>
    <message>
        <source>Save in %1</source>
        <translation>Enregistrer en %1</translation>
    </message>
    <message>
        <source>%1 was deleted, renamed or moved after it was loaded. Save it again as %2?</source>
        <translation>%1 a été supprimé, renommé ou déplacé après son chargement. L’enregistrer à nouveau sous %2&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saved %1 (%2 %3)</source>
        <translation>%1 enregistré (%2 %3)</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>English.txt is missing from the folder</source>
        <translation>English.txt manque dans le dossier</translation>
    </message>
    <message>
        <source>%1 dropped lines differ from an entry only in a dotted or dotless i, which the %2 locale tells apart</source>
        <translation>%1 lignes écartées ne diffèrent d’une entrée que par un i avec ou sans point, que la locale %2 distingue</translation>
    </message>
    <message>
        <source>Some values were not found in original english file and were deleted:<byte value="xd"/>
</source>
        <translation>Certaines valeurs n’ont pas été trouvées dans le fichier anglais d’origine et ont été supprimées&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 of these lines differ from an entry only in a dotted or dotless i, which the %2 locale tells apart.<byte value="xd"/>
</source>
        <translation>%1 de ces lignes ne diffèrent d’une entrée que par un i avec ou sans point, que la locale %2 distingue.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>These lines name an entry that a line before them named; the earlier texts were replaced:<byte value="xd"/>
</source>
        <translation>Ces lignes nomment une entrée déjà nommée par une ligne précédente&#xa0;; les textes antérieurs ont été remplacés&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> (replaced: </source>
        <translation> (remplacé&#xa0;: </translation>
    </message>
    <message>
        <source>A NUL byte on line %1 ends the text of %2; these lines after it were not read and are left out of the next save:<byte value="xd"/>
</source>
        <translation>Un octet NUL à la ligne %1 termine le texte de %2&#xa0;; les lignes qui le suivent n’ont pas été lues et seront omises au prochain enregistrement&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>A NUL byte on line %1 ends the text of English.txt; these lines after it were not read:<byte value="xd"/>
</source>
        <translation>Un octet NUL à la ligne %1 termine le texte d’English.txt&#xa0;; les lignes qui le suivent n’ont pas été lues&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Choose a language in the Languages menu</source>
        <translation>Choisissez une langue dans le menu Langues</translation>
    </message>
    <message>
        <source>Nothing left to translate</source>
        <translation>Plus rien à traduire</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> and reloaded.</source>
        <translation>&#xa0;; relecture faite.</translation>
    </message>
    <message>
        <source>Discard the unsaved edits and read %1 again?</source>
        <translation>Abandonner les modifications non enregistrées et relire %1&#xa0;?</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>Un autre programme a modifié %1</translation>
    </message>
    <message>
        <source>%1 were changed by another program</source>
        <translation>Un autre programme a modifié %1</translation>
    </message>
    <message>
        <source>Take &amp;Mine</source>
        <translation>Garder ma &amp;version</translation>
    </message>
    <message>
        <source>End the current entry&apos;s merge conflict keeping the translation the file holds</source>
        <translation>Régler le conflit de fusion de l’entrée courante en gardant la traduction du fichier</translation>
    </message>
    <message>
        <source>Take T&amp;heirs</source>
        <translation>Prendre le&amp;ur version</translation>
    </message>
    <message>
        <source>End the current entry&apos;s merge conflict taking the other side&apos;s translation</source>
        <translation>Régler le conflit de fusion de l’entrée courante en prenant la traduction de l’autre côté</translation>
    </message>
    <message>
        <source>The current entry has no merge conflict</source>
        <translation>L’entrée courante n’a pas de conflit de fusion</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was loaded. Merge its changes with yours, or overwrite it?</source>
        <translation>%1 a été modifié par un autre programme après son chargement. Fusionner ses modifications avec les vôtres, ou l’écraser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was deleted, renamed or moved; nothing was merged.</source>
        <translation>%1 a été supprimé, renommé ou déplacé&#xa0;; rien n’a été fusionné.</translation>
    </message>
    <message>
        <source>%1 cannot be merged, as the text last read from it is not in the format; nothing was merged.</source>
        <translation>%1 ne peut pas être fusionné, car le texte lu en dernier n’est pas dans le format&#xa0;; rien n’a été fusionné.</translation>
    </message>
    <message>
        <source>%1 cannot be merged: line %2 is not in the format (a merge conflict, or no text); nothing was merged.</source>
        <translation>%1 ne peut pas être fusionné&#xa0;: la ligne %2 n’est pas dans le format (un conflit de fusion, ou pas du texte)&#xa0;; rien n’a été fusionné.</translation>
    </message>
    <message>
        <source>%1 is now in %2, not %3; nothing was merged. Reload reads it as it is.</source>
        <translation>%1 est désormais en %2, et non en %3&#xa0;; rien n’a été fusionné. Recharger le lit tel qu’il est.</translation>
    </message>
    <message>
        <source>The translations were converted to another encoding since %1 was read; nothing was merged. Reload reads the file, Save overwrites it.</source>
        <translation>Les traductions ont été converties dans un autre encodage depuis la lecture de %1&#xa0;; rien n’a été fusionné. Recharger lit le fichier, Enregistrer l’écrase.</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Fusion avec %1</translation>
    </message>
    <message>
        <source>Merged the changes another program made to %1 (%2 taken).</source>
        <translation>Modifications apportées à %1 par un autre programme fusionnées (%2 reprises).</translation>
    </message>
    <message>
        <source>Merged the changes another program made to %1 (%2 taken, %3 in conflict: choose Take Mine or Take Theirs).</source>
        <translation>Modifications apportées à %1 par un autre programme fusionnées (%2 reprises, %3 en conflit&#xa0;: choisissez Garder ma version ou Prendre leur version).</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traductions</translation>
    </message>
    <message>
        <source>Each entry&apos;s identifier, English text and translation</source>
        <translation>Identifiant, texte anglais et traduction de chaque entrée</translation>
    </message>
    <message>
        <source>What the current translation&apos;s checks found</source>
        <translation>Résultat des vérifications de la traduction courante</translation>
    </message>
    <message>
        <source>How far the language is</source>
        <translation>Avancement de la langue</translation>
    </message>
    <message>
        <source>Whether the folder has English.txt</source>
        <translation>Présence d’English.txt dans le dossier</translation>
    </message>
    <message>
        <source>What the last save wrote</source>
        <translation>Ce que le dernier enregistrement a écrit</translation>
    </message>
</context>
<context>
    <name>torvel::ui::TranslationGrid</name>
    <message>
        <source>A hint in the empty translation column</source>
        <translation>Indication dans la colonne de traduction vide</translation>
    </message>
</context>
<context>
    <name>torvel::ui::TranslationModel</name>
    <message>
        <source>English changed since this was translated.</source>
        <translation>L’anglais a changé depuis cette traduction.</translation>
    </message>
    <message>
        <source>Accepted as is.</source>
        <translation>Acceptée telle quelle.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The text is %1 bytes long.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le texte fait %1 octets.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ident</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Changed differently in a merge: choose Take Mine or Take Theirs.</source>
        <translation>Modifiée différemment des deux côtés d’une fusion&#xa0;: choisissez Garder ma version ou Prendre leur version.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>placeholders differ</source>
        <translation>les paramètres diffèrent</translation>
    </message>
    <message>
        <source>placeholders in another order</source>
        <translation>paramètres dans un autre ordre</translation>
    </message>
    <message>
        <source>access key differs</source>
        <translation>la touche d’accès diffère</translation>
    </message>
    <message>
        <source>leading spaces differ</source>
        <translation>les espaces de début diffèrent</translation>
    </message>
    <message>
        <source>trailing spaces differ</source>
        <translation>les espaces de fin diffèrent</translation>
    </message>
    <message>
        <source>final punctuation differs</source>
        <translation>la ponctuation finale diffère</translation>
    </message>
    <message>
        <source>escapes differ</source>
        <translation>les séquences d’échappement diffèrent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquante</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangée</translation>
    </message>
    <message>
        <source>fails a check</source>
        <translation>échoue à une vérification</translation>
    </message>
    <message>
        <source>fails a check: %1</source>
        <translation>échoue à une vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>acceptée</translation>
    </message>
    <message>
        <source>outdated</source>
        <translation>périmée</translation>
    </message>
    <message>
        <source>in conflict</source>
        <translation>en conflit</translation>
    </message>
</context>
<context>
    <name>torvel::ui::UndoHistory</name>
    <message>
        <source>Mark as Up to Date in %1</source>
        <translation>Marquer comme à jour dans %1</translation>
    </message>
    <message>
        <source>Mark as Up to Date</source>
        <translation>Marquer comme à jour</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <translation>Saisie dans %1</translation>
    </message>
    <message>
        <source>Paste in %1</source>
        <translation>Collage dans %1</translation>
    </message>
    <message>
        <source>Copy from English in %1</source>
        <translation>Copie depuis l’anglais dans %1</translation>
    </message>
    <message>
        <source>Take Mine in %1</source>
        <translation>Garder ma version dans %1</translation>
    </message>
    <message>
        <source>Take Theirs in %1</source>
        <translation>Prendre leur version dans %1</translation>
    </message>
</context>
</TS>
