<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Board</name>
        <message>
            <source>SELECT ANY VOWEL</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>CHOISISSEZ UNE VOYELLE</translation>
        </message>
        <message>
            <source>ROLL ALL DICE AGAIN</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>RELANCEZ TOUS LES DÉS</translation>
        </message>
        <message>
            <source>DOUBLE WORD SCORE</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>MOT COMPTE DOUBLE</translation>
        </message>
        <message>
            <source>SELECT ANY CONSONANT</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>CHOISISSEZ UNE CONSONNE</translation>
        </message>
    </context>
    <context>
        <name>DefinitionLookup</name>
        <message>
            <source>Meanings are shown but not kept: there is no cache folder.</source>
            <translation>Les définitions sont affichées mais pas conservées : il n'y a pas de dossier de cache.</translation>
        </message>
        <message>
            <source>Meanings are shown but not kept: the folder %1 cannot be written.</source>
            <translation>Les définitions sont affichées mais pas conservées : le dossier %1 n'est pas accessible en écriture.</translation>
        </message>
    </context>
    <context>
        <name>DefinitionPage</name>
        <message>
            <source>The definitions service on this computer (%1) does not answer.</source>
            <translation>Le service de définitions de cet ordinateur (%1) ne répond pas.</translation>
        </message>
        <message>
            <source>The definitions service at %1 does not answer.</source>
            <translation>Le service de définitions à l'adresse %1 ne répond pas.</translation>
        </message>
        <message>
            <source>Words are checked as usual. To see this meaning, choose the word again in its box.</source>
            <translation>Les mots sont vérifiés comme d'habitude. Pour voir cette définition, choisissez à nouveau le mot dans sa liste.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected, then choose the word again in its box.</source>
            <translation>Vérifiez que votre connexion à Internet fonctionne, puis choisissez à nouveau le mot dans sa liste.</translation>
        </message>
        <message>
            <source>Checking meaning of "%1" on %2</source>
            <extracomment>Shown in the Dictionary panel while the meaning is looked up; %1 is the word, %2 the definitions service's name.</extracomment>
            <translation>Recherche de la définition de « %1 » sur %2</translation>
        </message>
        <message>
            <source>The server returned a null reply.</source>
            <translation>Le serveur a renvoyé une réponse vide.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected and try again by clicking on the 'Check Word' button.</source>
            <extracomment>'Check Word' is the button of that name beside the rack.</extracomment>
            <translation>Veuillez vérifier votre connexion à Internet et réessayer en cliquant sur le bouton « Vérifier le mot ».</translation>
        </message>
        <message>
            <source>There is no entry for %1</source>
            <extracomment>The heading of the Dictionary panel when the service has no meaning for word %1.</extracomment>
            <translation>Il n'y a pas d'entrée pour %1</translation>
        </message>
        <message>
            <source>Please note that the spellchecking dictionary and the definition dictionary are different services.  The spellchecking dictionary is a compilation of many different spellchecking dictionaries and has words in it that are not found on the %1 website.</source>
            <extracomment>%1 is the definitions service's name. The word list stays English.</extracomment>
            <translation>Veuillez noter que le dictionnaire orthographique et le dictionnaire des définitions sont des services différents. Le dictionnaire orthographique rassemble de nombreux dictionnaires orthographiques et contient des mots qui ne figurent pas sur le site de %1.</translation>
        </message>
        <message>
            <source>The server returned an invalid reply.</source>
            <translation>Le serveur a renvoyé une réponse non valide.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected and try again.</source>
            <translation>Veuillez vérifier votre connexion à Internet et réessayer.</translation>
        </message>
    </context>
    <context>
        <name>GameModel</name>
        <message>
            <source>Player</source>
            <extracomment>The name a row of the main window shows before a player sits there.</extracomment>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Player %1</source>
            <translation>Joueur %1</translation>
        </message>
        <message>
            <source>Put your counter on the board!</source>
            <translation>Placez votre pion sur le plateau !</translation>
        </message>
        <message>
            <source>Drag the disc in your row onto a letter square, or choose a square with the arrow keys and press Enter.</source>
            <translation>Faites glisser le disque de votre ligne sur une case de lettre, ou choisissez une case avec les flèches et appuyez sur Entrée.</translation>
        </message>
        <message>
            <source>Please arrange the letters to make a proper word.</source>
            <translation>Veuillez disposer les lettres de façon à former un vrai mot.</translation>
        </message>
        <message>
            <source>"%1" was not found in spellchecker.</source>
            <extracomment>The line below the rack after Check Word; %1 is the word in capitals.</extracomment>
            <translation>« %1 » n'a pas été trouvé par le correcteur orthographique.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" was found in spellchecker &amp; scores %n points.</source>
            <extracomment>The line below the rack after Check Word; %1 is the word, %n its points.</extracomment>
            <translation>
                <numerusform>« %1 » a été trouvé par le correcteur orthographique et rapporte %n point.</numerusform>
                <numerusform>« %1 » a été trouvé par le correcteur orthographique et rapporte %n points.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GamePaths</name>
        <message>
            <source>Glyphquest cannot create the folder %1 for its settings. The names you add to the list will not be remembered.</source>
            <translation>Glyphquest ne peut pas créer le dossier %1 pour ses réglages. Les noms que vous ajoutez à la liste ne seront pas retenus.</translation>
        </message>
        <message>
            <source>Glyphquest cannot copy your settings from %1 to %2. The file %1 is left as it was.</source>
            <translation>Glyphquest ne peut pas copier vos réglages de %1 vers %2. Le fichier %1 reste tel quel.</translation>
        </message>
        <message>
            <source>Glyphquest cannot read its settings file %1 (%2). The file is left untouched, and the names you add will not be saved.</source>
            <extracomment>%1 is the settings file, %2 why it cannot be read.</extracomment>
            <translation>Glyphquest ne peut pas lire son fichier de réglages %1 (%2). Le fichier n'est pas modifié et les noms que vous ajoutez ne seront pas enregistrés.</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <translation>ce n'est pas un fichier</translation>
        </message>
        <message>
            <source>Glyphquest cannot write in the folder %1. The names you add to the list will not be remembered.</source>
            <translation>Glyphquest ne peut pas écrire dans le dossier %1. Les noms que vous ajoutez à la liste ne seront pas retenus.</translation>
        </message>
    </context>
    <context>
        <name>HistoryNotes</name>
        <message>
            <source>%1 has left the game!</source>
            <translation>%1 a quitté la partie !</translation>
        </message>
        <message>
            <source>%1 has come back to the game.</source>
            <translation>%1 est revenu dans la partie.</translation>
        </message>
        <message>
            <source>%1 is hosting the game.</source>
            <translation>%1 héberge la partie.</translation>
        </message>
        <message>
            <source>%1 has joined the game.</source>
            <translation>%1 a rejoint la partie.</translation>
        </message>
        <message>
            <source>%1 skipped playing a word.</source>
            <translation>%1 a passé son tour sans poser de mot.</translation>
        </message>
        <message>
            <source>It is %1's turn.</source>
            <translation>C'est au tour de %1.</translation>
        </message>
        <message>
            <source>%1 played %2 for 1 point.</source>
            <translation>%1 a posé %2 pour 1 point.</translation>
        </message>
        <message>
            <source>%1 played %2 for %3 points.</source>
            <translation>%1 a posé %2 pour %3 points.</translation>
        </message>
    </context>
    <context>
        <name>HistoryView</name>
        <message>
            <source> … (%1 more characters)</source>
            <translation> … (%1 caractères de plus)</translation>
        </message>
    </context>
    <context>
        <name>OwnDefinitionService</name>
        <message>
            <source>it did not answer in time</source>
            <extracomment>Why the game's own definitions service could not be started.</extracomment>
            <translation>il n'a pas répondu à temps</translation>
        </message>
        <message>
            <source>Nothing answers at %1 and the definitions service %2 was not found. Words are checked as usual, but the Dictionary panel cannot show their meanings.</source>
            <extracomment>A history line; %1 is the address (host:port), %2 the program glyphdefs.</extracomment>
            <translation>Rien ne répond à %1 et le service de définitions %2 est introuvable. Les mots sont vérifiés comme d'habitude, mais le panneau « Dictionnaire » ne peut pas afficher leurs définitions.</translation>
        </message>
        <message>
            <source>it ended at once (%1)</source>
            <extracomment>Why the game's own definitions service could not be started; %1 is the system's reason.</extracomment>
            <translation>il s'est arrêté aussitôt (%1)</translation>
        </message>
        <message>
            <source>The definitions service %1 could not be started at %2: %3. Words are checked as usual, but the Dictionary panel cannot show their meanings.</source>
            <extracomment>A history line; %1 is the program glyphdefs, %2 the address (host:port), %3 why.</extracomment>
            <translation>Le service de définitions %1 n'a pas pu être lancé à %2 : %3. Les mots sont vérifiés comme d'habitude, mais le panneau « Dictionnaire » ne peut pas afficher leurs définitions.</translation>
        </message>
    </context>
    <context>
        <name>PlayTo</name>
        <message numerus="yes">
            <source>%n points</source>
            <extracomment>A "Play to" choice of the setup dialog: the game ends in the round in which a player reaches this many points.</extracomment>
            <translation>
                <numerusform>%n point</numerusform>
                <numerusform>%n points</numerusform>
            </translation>
        </message>
        <message>
            <source>1 round</source>
            <extracomment>A "Play to" choice of the setup dialog: the game ends after one round.</extracomment>
            <translation>1 tour</translation>
        </message>
        <message numerus="yes">
            <source>%n rounds</source>
            <extracomment>A "Play to" choice of the setup dialog: the game ends after this many rounds (never fewer than two).</extracomment>
            <translation>
                <numerusform>%n tour</numerusform>
                <numerusform>%n tours</numerusform>
            </translation>
        </message>
        <message>
            <source>No end</source>
            <extracomment>A "Play to" choice of the setup dialog: the game has no set end.</extracomment>
            <translation>Sans fin</translation>
        </message>
    </context>
    <context>
        <name>WordList</name>
        <message>
            <source>the file is too large</source>
            <extracomment>Why the word list cannot be read (follows "cannot be read:").</extracomment>
            <translation>le fichier est trop volumineux</translation>
        </message>
        <message>
            <source>The word list %1 cannot be read: %2.</source>
            <extracomment>%1 is the word list's file, %2 why it cannot be read.</extracomment>
            <translation>La liste de mots %1 ne peut pas être lue : %2.</translation>
        </message>
    </context>
    <context>
        <name>colourchoice</name>
        <message>
            <source>black</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>noir</translation>
        </message>
        <message>
            <source>blue</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>bleu</translation>
        </message>
        <message>
            <source>olive</source>
            <extracomment>A counter's colour (a dark yellowish green), used inside a sentence.</extracomment>
            <translation>olive</translation>
        </message>
        <message>
            <source>green</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>vert</translation>
        </message>
        <message>
            <source>red</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>rouge</translation>
        </message>
        <message>
            <source>yellow</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>jaune</translation>
        </message>
    </context>
    <context>
        <name>commandline</name>
        <message>
            <source>Usage: glyphquest [--help] [--version]</source>
            <extracomment>The first line of glyphquest --help; the program's name and options stay as they are.</extracomment>
            <translation>Utilisation : glyphquest [--help] [--version]</translation>
        </message>
        <message>
            <source>Glyphquest is a board-and-word game for one to four players: move your counter
round a lettered track by five dice, collect letters and spell words. Play
against the computer (glyphbot), or up to four copies play together over TCP
(port 101, or 10101 when the host may not use 101).</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters.</extracomment>
            <translation>Glyphquest est un jeu de plateau et de lettres pour un à quatre joueurs :
avancez votre pion sur un parcours de lettres avec cinq dés, ramassez des
lettres et formez des mots. Jouez contre l'ordinateur (glyphbot), ou jusqu'à
quatre copies du jeu jouent ensemble par TCP (port 101, ou 10101 si l'hôte ne
peut pas utiliser le 101).</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the options in glyphquest --help.</extracomment>
            <translation>Options :</translation>
        </message>
        <message>
            <source>show this help and exit</source>
            <extracomment>What glyphquest's option --help does, in its --help.</extracomment>
            <translation>afficher cette aide et quitter</translation>
        </message>
        <message>
            <source>show the version and exit</source>
            <extracomment>What glyphquest's option --version does, in its --help.</extracomment>
            <translation>afficher la version et quitter</translation>
        </message>
        <message>
            <source>Files: a build tree or portable folder keeps Settings.ini, Cache/ and
dictionary.dic beside the program. An installed game keeps Settings.ini in
$XDG_CONFIG_HOME/glyphquest (~/.config/glyphquest), the definition cache in
$XDG_CACHE_HOME/glyphquest/Cache (~/.cache/glyphquest/Cache) and reads
dictionary.dic from PREFIX/share/glyphquest.</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters; the file and folder names stay as they are.</extracomment>
            <translation>Fichiers : une arborescence de compilation ou un dossier portable garde
Settings.ini, Cache/ et dictionary.dic à côté du programme. Un jeu installé
garde Settings.ini dans $XDG_CONFIG_HOME/glyphquest (~/.config/glyphquest),
le cache des définitions dans $XDG_CACHE_HOME/glyphquest/Cache
(~/.cache/glyphquest/Cache) et lit dictionary.dic dans
PREFIX/share/glyphquest.</translation>
        </message>
        <message>
            <source>When nothing answers at the definitions host (by default an address of this
user's own, 127.B.C.D:8466 from the user id), or the service in use stops
answering, the game starts its own glyphdefs from its folder and stops it when
it ends.</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters.</extracomment>
            <translation>Quand rien ne répond à l'hôte des définitions (par défaut une adresse propre à
cet utilisateur, 127.B.C.D:8466 d'après son identifiant), ou que le service
utilisé cesse de répondre, le jeu lance son propre glyphdefs depuis son
dossier et l'arrête quand il se termine.</translation>
        </message>
        <message>
            <source>glyphquest: unknown option '%1'</source>
            <extracomment>glyphquest's answer to an option it does not know (%1), followed by its --help.</extracomment>
            <translation>glyphquest: option inconnue « %1 »</translation>
        </message>
        <message>
            <source>Word lists: SCOWL (wamerican-huge, wbritish-huge, wcanadian-huge); definitions: WordNet 3.0 (Princeton University).</source>
            <extracomment>The second line of glyphquest --version.</extracomment>
            <translation>Listes de mots : SCOWL (wamerican-huge, wbritish-huge, wcanadian-huge) ; définitions : WordNet 3.0 (Princeton University).</translation>
        </message>
        <message>
            <source>See Help &gt; About for their licence notices.</source>
            <extracomment>The last line of glyphquest --version; Help &gt; About is the menu item of that name.</extracomment>
            <translation>Leurs mentions de licence se trouvent dans Aide &gt; À propos.</translation>
        </message>
    </context>
    <context>
        <name>wire</name>
        <message>
            <source>The data does not begin with the message marker.</source>
            <extracomment>Why a received message cannot be read: it lacks the characters every message begins with.</extracomment>
            <translation>Les données ne commencent pas par le marqueur de message.</translation>
        </message>
        <message>
            <source>The keyword "%1" is not %2.</source>
            <extracomment>Why a received message cannot be read; %1 is the keyword received, %2 the one expected (keywords are never translated).</extracomment>
            <translation>Le mot-clé « %1 » n'est pas %2.</translation>
        </message>
        <message>
            <source>Field %1 (%2) is missing from the message.</source>
            <extracomment>Why a received message cannot be read; %1 is the field's number, %2 what it holds ("name", "square", ...).</extracomment>
            <translation>Le champ %1 (%2) manque dans le message.</translation>
        </message>
        <message>
            <source>Field %1 (%2) "%3" is not a %4-bit whole number.</source>
            <extracomment>Why a received message cannot be read; %1 is the field's number, %2 what it holds, %3 the text received, %4 the size of number (16 or 32).</extracomment>
            <translation>Le champ %1 (%2) « %3 » n'est pas un nombre entier de %4 bits.</translation>
        </message>
        <message>
            <source>square</source>
            <extracomment>What a field of a received message holds: the number of a square of the board.</extracomment>
            <translation>case</translation>
        </message>
        <message>
            <source>Square index %1 is outside 0..75.</source>
            <translation>Le numéro de case %1 est hors de 0..75.</translation>
        </message>
        <message>
            <source>counter colour</source>
            <extracomment>What a field of a received message holds: the colour of a player's counter.</extracomment>
            <translation>couleur du pion</translation>
        </message>
        <message>
            <source>Counter colour %1 has no counter picture (1..6).</source>
            <translation>La couleur de pion %1 n'a pas d'image de pion (1..6).</translation>
        </message>
        <message>
            <source>score</source>
            <extracomment>What a field of a received message holds: the points of a word.</extracomment>
            <translation>score</translation>
        </message>
        <message>
            <source>chat colour</source>
            <extracomment>What a field of a received message holds: the colour of a chat line.</extracomment>
            <translation>couleur de discussion</translation>
        </message>
        <message>
            <source>Chat colour %1 is not a colour value (0..16777215).</source>
            <translation>La couleur de discussion %1 n'est pas une valeur de couleur (0..16777215).</translation>
        </message>
        <message>
            <source>name</source>
            <extracomment>What a field of a received message holds: a player's name.</extracomment>
            <translation>nom</translation>
        </message>
        <message>
            <source>word</source>
            <extracomment>What a field of a received message holds: a word played.</extracomment>
            <translation>mot</translation>
        </message>
        <message>
            <source>text</source>
            <extracomment>What a field of a received message holds: the text of a chat line.</extracomment>
            <translation>texte</translation>
        </message>
        <message>
            <source>The keyword "%1" is not one the game sends.</source>
            <extracomment>Why a received message cannot be read; %1 is its keyword.</extracomment>
            <translation>Le mot-clé « %1 » ne fait pas partie de ceux que le jeu envoie.</translation>
        </message>
        <message numerus="yes">
            <source>... (%n bytes left out)</source>
            <extracomment>Follows the first characters of a long message or frame that a line shows; %n is how many characters were not shown.</extracomment>
            <translation>
                <numerusform>... (%n octet omis)</numerusform>
                <numerusform>... (%n octets omis)</numerusform>
            </translation>
        </message>
    </context>
</TS>
