<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>About</name>
        <message>
            <source>A board-and-word game for one to four players.</source>
            <translation>Un jeu de plateau et de lettres pour un à quatre joueurs.</translation>
        </message>
        <message>
            <source>Glyphquest is distributed under the licence %1.</source>
            <extracomment>%1 is the licence's short name, such as MIT.</extracomment>
            <translation>Glyphquest est distribué sous la licence %1.</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Crédits</translation>
        </message>
        <message>
            <source>The word list is compiled from SCOWL (Spell Checker Oriented Word Lists) by Kevin Atkinson and its contributors, as packaged by Debian in wamerican-huge, wbritish-huge and wcanadian-huge.</source>
            <translation>La liste de mots anglaise est compilée à partir de SCOWL (Spell Checker Oriented Word Lists) de Kevin Atkinson et de ses contributeurs, tel que Debian l'empaquette dans wamerican-huge, wbritish-huge et wcanadian-huge.</translation>
        </message>
        <message>
            <source>Meanings come from WordNet 3.0, Princeton University, as packaged by Debian in wordnet-base, served by the game's own glyphdefs.</source>
            <translation>Les définitions anglaises viennent de WordNet 3.0, Princeton University, tel que Debian l'empaquette dans wordnet-base, et sont servies par glyphdefs, le service propre du jeu.</translation>
        </message>
        <message>
            <source>The pictures are drawn by the game itself.</source>
            <translation>Les images sont dessinées par le jeu lui-même.</translation>
        </message>
        <message>
            <source>Licence of the word lists</source>
            <translation>Licence des listes de mots</translation>
        </message>
        <message>
            <source>Licence of WordNet</source>
            <translation>Licence de WordNet</translation>
        </message>
    </context>
    <context>
        <name>AccessNames</name>
        <message>
            <source>Message history</source>
            <translation>Historique des messages</translation>
        </message>
        <message>
            <source>Chat message</source>
            <translation>Message de discussion</translation>
        </message>
        <message>
            <source>Definition</source>
            <translation>Définition</translation>
        </message>
        <message>
            <source>Word check result</source>
            <translation>Résultat de la vérification du mot</translation>
        </message>
        <message>
            <source>Whose word is shown</source>
            <translation>Joueur dont le mot est affiché</translation>
        </message>
        <message>
            <source>Game instructions</source>
            <translation>Règles du jeu</translation>
        </message>
        <message>
            <source>Your words</source>
            <translation>Vos mots</translation>
        </message>
        <message>
            <source>Square %1, %2, you may move here</source>
            <extracomment>Accessible name of a board square: its number and its letters.</extracomment>
            <translation>Case %1, %2, vous pouvez vous y déplacer</translation>
        </message>
        <message>
            <source>Square %1, %2</source>
            <translation>Case %1, %2</translation>
        </message>
        <message>
            <source>Die %1, ready to roll</source>
            <translation>Dé %1, prêt à lancer</translation>
        </message>
        <message>
            <source>Die %1, %2, used</source>
            <extracomment>Accessible name of a die: its number, then the value it shows.</extracomment>
            <translation>Dé %1, %2, utilisé</translation>
        </message>
        <message>
            <source>Die %1, rolling</source>
            <translation>Dé %1, en train de rouler</translation>
        </message>
        <message>
            <source>Die %1, %2</source>
            <extracomment>Accessible name of a die: its number, then the value it shows.</extracomment>
            <translation>Dé %1, %2</translation>
        </message>
        <message>
            <source>empty</source>
            <extracomment>What a rack slot holds, in its accessible name.</extracomment>
            <translation>vide</translation>
        </message>
        <message>
            <source>double word token</source>
            <translation>jeton mot compte double</translation>
        </message>
        <message>
            <source>Word slot %1, %2</source>
            <extracomment>Accessible name of a rack slot: its place, then what it holds (a letter, empty, ...).</extracomment>
            <translation>Emplacement du mot %1, %2</translation>
        </message>
        <message>
            <source>Rack slot %1, %2</source>
            <translation>Emplacement du chevalet %1, %2</translation>
        </message>
        <message>
            <source>Words of player %1</source>
            <translation>Mots du joueur %1</translation>
        </message>
        <message>
            <source>Words of %1</source>
            <translation>Mots de %1</translation>
        </message>
    </context>
    <context>
        <name>BestGames</name>
        <message>
            <source>it is damaged or not a table of best games</source>
            <extracomment>Why the table of best games cannot be read (after "cannot be read: ").</extracomment>
            <translation>il est endommagé ou n'est pas un tableau des meilleures parties</translation>
        </message>
        <message>
            <source>it was written by a newer version of Glyphquest</source>
            <translation>il a été écrit par une version plus récente de Glyphquest</translation>
        </message>
        <message>
            <source>The table of best games in %1 cannot be read: %2. The file is left as it is, and no game is entered in it.</source>
            <extracomment>%1 is the file of best games, %2 why it cannot be read.</extracomment>
            <translation>Le tableau des meilleures parties dans %1 ne peut pas être lu : %2. Le fichier reste tel quel et aucune partie n'y est inscrite.</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <extracomment>Why the table of best games cannot be read: it is a folder or the like.</extracomment>
            <translation>ce n'est pas un fichier</translation>
        </message>
        <message>
            <source>the folder cannot be created</source>
            <extracomment>Why the table of best games cannot be written.</extracomment>
            <translation>le dossier ne peut pas être créé</translation>
        </message>
        <message>
            <source>The table of best games cannot be saved in %1: %2.</source>
            <extracomment>%1 is the file of best games, %2 why it cannot be written.</extracomment>
            <translation>Le tableau des meilleures parties ne peut pas être enregistré dans %1 : %2.</translation>
        </message>
    </context>
    <context>
        <name>BestGamesWindow</name>
        <message>
            <source>Rank</source>
            <translation>Rang</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Played to</source>
            <extracomment>Column of the best games: the "Play to" choice of the game ("50 points", "5 rounds").</extracomment>
            <translation>Joué jusqu'à</translation>
        </message>
        <message>
            <source>Best word</source>
            <translation>Meilleur mot</translation>
        </message>
        <message>
            <source>Hints</source>
            <extracomment>Column of the best games: how many hints the player used (empty: none).</extracomment>
            <translation>Indices</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Best Games</source>
            <translation>Meilleures parties</translation>
        </message>
        <message>
            <source>&amp;Play to:</source>
            <translation>&amp;Jusqu'à :</translation>
        </message>
        <message>
            <source>Play to</source>
            <translation>Jouer jusqu'à</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>No best word yet</source>
            <translation>Pas encore de meilleur mot</translation>
        </message>
        <message>
            <source>Best word ever: %1 (%2), %3</source>
            <translation>Mot record : %1 (%2), %3</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>The best word and its score.</extracomment>
            <translation>%1 (%2)</translation>
        </message>
        <message numerus="yes">
            <source>Played with %n hint(s)</source>
            <translation>
                <numerusform>Joué avec %n indice</numerusform>
                <numerusform>Joué avec %n indices</numerusform>
            </translation>
        </message>
    </context>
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
        <name>BotCommandLine</name>
        <message>
            <source>A computer player for Glyphquest: joins a hosted game as a joining player does
and plays its turns. It reads dictionary.dic beside itself in a build tree or a
portable folder, else from PREFIX/share/glyphquest (/usr/share/glyphquest).
Without :PORT it joins on Port in [Network] of the game's Settings.ini, else it
tries 101 and then 10101, as the game's own join does.</source>
            <extracomment>ADDRESS, :PORT, Port, [Network], Settings.ini, dictionary.dic and the folders are names: keep them. Lines of up to 80 characters.</extracomment>
            <translation>Un joueur ordinateur pour Glyphquest : rejoint une partie hébergée comme le
fait un joueur invité et joue ses tours. Il lit dictionary.dic à côté de lui
dans une arborescence de compilation ou un dossier portable, sinon dans
PREFIX/share/glyphquest (/usr/share/glyphquest). Sans :PORT, il rejoint la
partie sur Port de [Network] dans le Settings.ini du jeu, sinon il essaie 101
puis 10101, comme le fait le jeu lui-même.</translation>
        </message>
        <message>
            <source>The hosting game: name or IP address, with :PORT when it is not the game's port.</source>
            <translation>La partie hébergée : nom ou adresse IP, avec :PORT quand ce n'est pas le port du jeu.</translation>
        </message>
        <message>
            <source>The player's name.</source>
            <translation>Le nom du joueur.</translation>
        </message>
        <message>
            <source>Counter colour 1..6 (default 5).</source>
            <translation>Couleur du pion 1..6 (par défaut 5).</translation>
        </message>
        <message>
            <source>easy, normal or hard (default normal).</source>
            <extracomment>easy, normal and hard are the option's values: keep them.</extracomment>
            <translation>easy, normal ou hard (par défaut normal).</translation>
        </message>
        <message>
            <source>Seed for its dice and choices (default: the clock).</source>
            <translation>Graine de ses dés et de ses choix (par défaut : l'horloge).</translation>
        </message>
        <message>
            <source>Pause between its moves in ms (default 400).</source>
            <translation>Pause entre ses coups en ms (par défaut 400).</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>%1 is the program's name, glyphbot.</extracomment>
            <translation>Utilisation : %1</translation>
        </message>
        <message>
            <source>Unexpected argument: %1.</source>
            <translation>Argument inattendu : %1.</translation>
        </message>
        <message>
            <source>--host needs ADDRESS or ADDRESS:PORT (port 1..65535).</source>
            <translation>--host attend ADDRESS ou ADDRESS:PORT (port 1..65535).</translation>
        </message>
        <message>
            <source>--name needs the player's name.</source>
            <translation>--name attend le nom du joueur.</translation>
        </message>
        <message>
            <source>--colour must be a number 1..6.</source>
            <translation>--colour doit être un nombre de 1 à 6.</translation>
        </message>
        <message>
            <source>--level must be easy, normal or hard.</source>
            <extracomment>easy, normal and hard are the option's values: keep them.</extracomment>
            <translation>--level doit être easy, normal ou hard.</translation>
        </message>
        <message>
            <source>--seed must be a whole number.</source>
            <translation>--seed doit être un nombre entier.</translation>
        </message>
        <message>
            <source>--pace must be 0..60000 milliseconds.</source>
            <translation>--pace doit être compris entre 0 et 60000 millisecondes.</translation>
        </message>
        <message>
            <source>A file for its rack in a saved game: read when it comes back, then kept up to date.</source>
            <translation>Un fichier pour son chevalet dans une partie enregistrée : lu à son retour, puis tenu à jour.</translation>
        </message>
    </context>
    <context>
        <name>BotProcesses</name>
        <message>
            <source>The computer player program glyphbot was not found at %1.</source>
            <translation>Le programme de joueur ordinateur glyphbot est introuvable à l'emplacement %1.</translation>
        </message>
        <message>
            <source>Install glyphbot beside glyphquest to play against the computer.</source>
            <translation>Installez glyphbot à côté de glyphquest pour jouer contre l'ordinateur.</translation>
        </message>
        <message>
            <source>The computer player program %1 could not be started: %2</source>
            <translation>Le programme de joueur ordinateur %1 n'a pas pu être lancé : %2</translation>
        </message>
    </context>
    <context>
        <name>BotSeat</name>
        <message>
            <source>The game could not be joined.</source>
            <translation>Impossible de rejoindre la partie.</translation>
        </message>
    </context>
    <context>
        <name>ClientSession</name>
        <message>
            <source>the host</source>
            <extracomment>Who sent or gets the messages, in a red line about a connection.</extracomment>
            <translation>hôte</translation>
        </message>
        <message>
            <source>The game has started!</source>
            <translation>La partie a commencé !</translation>
        </message>
        <message>
            <source>Successfully connected to server</source>
            <translation>Connexion au serveur réussie</translation>
        </message>
        <message>
            <source>It's your go!</source>
            <translation>À vous de jouer !</translation>
        </message>
        <message>
            <source>The host closed the connection without taking you into its game: it may already have a player of that name, or its game may have started. The host's history says why.</source>
            <translation>L'hôte a fermé la connexion sans vous admettre dans sa partie : il y a peut-être déjà un joueur de ce nom, ou sa partie a peut-être commencé. L'historique de l'hôte en donne la raison.</translation>
        </message>
        <message>
            <source>The host closed the connection before it answered: its game may be full or may have started.</source>
            <translation>L'hôte a fermé la connexion avant de répondre : sa partie est peut-être complète ou a peut-être commencé.</translation>
        </message>
    </context>
    <context>
        <name>ColourClash</name>
        <message>
            <source>Your counter colour, %1, is taken by %2: click your counter in Game Setup to choose another.</source>
            <translation>La couleur de votre pion, %1, est déjà prise par %2 : cliquez sur votre pion dans Configuration de la partie pour en choisir une autre.</translation>
        </message>
    </context>
    <context>
        <name>ComputerGame</name>
        <message>
            <source>The computer players did not join the game within %1 seconds (still waiting for %2).</source>
            <translation>Les joueurs ordinateur n'ont pas rejoint la partie en %1 secondes (toujours en attente de %2).</translation>
        </message>
    </context>
    <context>
        <name>ComputerGameStart</name>
        <message>
            <source>Hosting on this computer only (127.0.0.1:%1)</source>
            <translation>Hébergement sur cet ordinateur seulement (127.0.0.1:%1)</translation>
        </message>
    </context>
    <context>
        <name>ComputerPanel</name>
        <message>
            <source>Easy</source>
            <extracomment>A computer player's level.</extracomment>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Hard</source>
            <extracomment>A computer player's level.</extracomment>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>level</comment>
            <extracomment>A computer player's level.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Slow</source>
            <extracomment>How fast the computer players move.</extracomment>
            <translation>Lent</translation>
        </message>
        <message>
            <source>Fast</source>
            <extracomment>How fast the computer players move.</extracomment>
            <translation>Rapide</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>pace</comment>
            <extracomment>How fast the computer players move.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>How fast the computer players move</source>
            <translation>Le rythme de jeu des joueurs ordinateur</translation>
        </message>
        <message>
            <source>Computer players' pace</source>
            <translation>Rythme des joueurs ordinateur</translation>
        </message>
        <message>
            <source>P&amp;ace:</source>
            <translation>&amp;Rythme :</translation>
        </message>
        <message>
            <source>Play to</source>
            <translation>Jouer jusqu'à</translation>
        </message>
        <message>
            <source>Play to: a single-player game or a game against the computer ends at the end of the round in which a player reaches this many points, or after this many rounds</source>
            <translation>Jouer jusqu'à : une partie en solo ou contre l'ordinateur se termine à la fin du tour au cours duquel un joueur atteint ce nombre de points, ou après ce nombre de tours</translation>
        </message>
        <message>
            <source>Play &amp;to:</source>
            <translation>&amp;Jusqu'à :</translation>
        </message>
        <message>
            <source>Computer opponents</source>
            <translation>Adversaires ordinateur</translation>
        </message>
        <message>
            <source>Computer players' level</source>
            <translation>Niveau des joueurs ordinateur</translation>
        </message>
        <message>
            <source>Added computer player's level</source>
            <translation>Niveau du joueur ordinateur ajouté</translation>
        </message>
        <message>
            <source>The computer player %1 stopped before the game began.</source>
            <translation>Le joueur ordinateur %1 s'est arrêté avant le début de la partie.</translation>
        </message>
        <message>
            <source>Computer players and goal</source>
            <translation>Ordinateur et objectif</translation>
        </message>
        <message>
            <source>1 opponent</source>
            <extracomment>How many computer players to play against.</extracomment>
            <translation>1 adversaire</translation>
        </message>
        <message numerus="yes">
            <source>%n opponents</source>
            <translation>
                <numerusform>%n adversaire</numerusform>
                <numerusform>%n adversaires</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Opponents:</source>
            <translation>&amp;Adversaires :</translation>
        </message>
        <message>
            <source>&amp;Level:</source>
            <extracomment>The computer players' level (easy, normal, hard).</extracomment>
            <translation>&amp;Niveau :</translation>
        </message>
        <message>
            <source>Play against the computer</source>
            <translation>Jouer contre l'ordinateur</translation>
        </message>
        <message>
            <source>Le&amp;vel:</source>
            <translation>Ni&amp;veau :</translation>
        </message>
        <message>
            <source>Add computer player</source>
            <translation>Ajouter un joueur ordinateur</translation>
        </message>
    </context>
    <context>
        <name>ContinueGame</name>
        <message>
            <source>Continue Game</source>
            <extracomment>A button of the setup dialog beside "Single Player Game": takes up the game saved when the program last ended. Keep it short.</extracomment>
            <translation>Reprendre la partie</translation>
        </message>
        <message>
            <source>Takes up the game saved when Glyphquest last ended.</source>
            <translation>Reprend la partie enregistrée à la dernière fermeture de Glyphquest.</translation>
        </message>
        <message>
            <source>No game was saved when Glyphquest last ended.</source>
            <translation>Aucune partie n'a été enregistrée à la dernière fermeture de Glyphquest.</translation>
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
        <name>HelpContents</name>
        <message>
            <source>How to play Glyphquest</source>
            <translation>Comment jouer à Glyphquest</translation>
        </message>
        <message>
            <source>One to four players move counters round a closed track of 76 lettered squares, collect letters into a rack and spell words. A game ends as chosen under &lt;b&gt;Play to&lt;/b&gt; (see &lt;i&gt;The end of a game&lt;/i&gt;); with &lt;b&gt;No end&lt;/b&gt; the turns follow one another until the program is closed.</source>
            <extracomment>Texts in &lt;b&gt; are the game's captions, as the game shows them in this language.</extracomment>
            <translation>Un à quatre joueurs déplacent des pions sur un parcours fermé de 76 cases marquées de lettres, rassemblent des lettres sur un chevalet et forment des mots. Une partie se termine comme choisi sous &lt;b&gt;Jouer jusqu'à&lt;/b&gt; (voir &lt;i&gt;La fin d'une partie&lt;/i&gt;) ; avec &lt;b&gt;Sans fin&lt;/b&gt;, les tours se succèdent jusqu'à la fermeture du programme.</translation>
        </message>
        <message>
            <source>The word list and the meanings are English.</source>
            <translation>La liste de mots et les définitions sont en anglais.</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Pour commencer</translation>
        </message>
        <message>
            <source>In the &lt;b&gt;Game Setup&lt;/b&gt; dialog type your name (or pick it from the list; double-click to copy it, Enter to add it) and click the counter picture to change your colour. &lt;b&gt;Single Player Game&lt;/b&gt; starts at once: your counter stands on a random letter square and that letter flies into your rack.</source>
            <translation>Dans la fenêtre &lt;b&gt;Configuration de la partie&lt;/b&gt;, saisissez votre nom (ou choisissez-le dans la liste ; un double-clic le recopie, Entrée l'ajoute) et cliquez sur l'image du pion pour changer de couleur. &lt;b&gt;Partie en solo&lt;/b&gt; commence aussitôt : votre pion se place sur une case de lettre tirée au hasard et cette lettre s'envole vers votre chevalet.</translation>
        </message>
        <message>
            <source>The end of a game</source>
            <translation>La fin d'une partie</translation>
        </message>
        <message>
            <source>&lt;b&gt;Play to&lt;/b&gt; in the Game Setup dialog says how a single-player game or a game against the computer ends: &lt;b&gt;No end&lt;/b&gt;, a number of points (20, 50, 100 or 200) or a number of rounds (3, 5, 10 or 20). With points the game ends at the end of the round in which a player reaches them, so everyone has had the same number of turns; with rounds it ends when that many rounds are played. A network game with other people has no end. The choice is kept as &lt;tt&gt;PlayTo&lt;/tt&gt; and &lt;tt&gt;PlayToAmount&lt;/tt&gt; in section [Game] of Settings.ini; another amount set there is offered too.</source>
            <extracomment>PlayTo, PlayToAmount, [Game] and Settings.ini are names in the settings file: keep them.</extracomment>
            <translation>&lt;b&gt;Jouer jusqu'à&lt;/b&gt;, dans la fenêtre Configuration de la partie, indique comment se termine une partie en solo ou contre l'ordinateur : &lt;b&gt;Sans fin&lt;/b&gt;, un nombre de points (20, 50, 100 ou 200) ou un nombre de tours (3, 5, 10 ou 20). Avec des points, la partie se termine à la fin du tour au cours duquel un joueur les atteint, si bien que chacun a joué autant de fois ; avec des tours, elle se termine quand ce nombre de tours a été joué. Une partie en réseau avec d'autres personnes n'a pas de fin. Le choix est conservé sous &lt;tt&gt;PlayTo&lt;/tt&gt; et &lt;tt&gt;PlayToAmount&lt;/tt&gt; dans la section [Game] de Settings.ini ; une autre valeur inscrite là est proposée aussi.</translation>
        </message>
        <message>
            <source>Whose turn it is, and the standings</source>
            <translation>À qui le tour, et le classement</translation>
        </message>
        <message>
            <source>The row of the player whose turn it is has a frame and a bold name, and the window's title says "Your turn" during yours. Every counter carries its player's initial. &lt;b&gt;Game &amp;gt; Standings&lt;/b&gt; shows at any time the players ranked by total, with their turns, words played, average score per turn and best word; equal totals share a rank. When a game played to a goal ends, the standings come up by themselves: &lt;b&gt;New Game&lt;/b&gt; brings back the Game Setup dialog for another game, &lt;b&gt;Exit&lt;/b&gt; ends the program.</source>
            <extracomment>"Your turn" is the window title during the player's turn; Game &gt; Standings a menu item.</extracomment>
            <translation>La ligne du joueur dont c'est le tour est encadrée et son nom est en gras, et pendant votre tour le titre de la fenêtre indique « À vous de jouer ». Chaque pion porte l'initiale de son joueur. &lt;b&gt;Partie &amp;gt; Classement&lt;/b&gt; montre à tout moment les joueurs classés selon leur total, avec leurs tours, les mots joués, le score moyen par tour et le meilleur mot ; les totaux égaux partagent un rang. Quand une partie jouée jusqu'à un objectif se termine, le classement s'affiche de lui-même : &lt;b&gt;Nouvelle partie&lt;/b&gt; rouvre la fenêtre Configuration de la partie pour une autre partie, &lt;b&gt;Quitter&lt;/b&gt; ferme le programme.</translation>
        </message>
        <message>
            <source>Moving</source>
            <translation>Se déplacer</translation>
        </message>
        <message>
            <source>Your turn begins when the five dice are highlighted. Click any die to roll all five. The dice are then played one after another, from left to right: each moves your counter forward or backward by its value. The two squares the current die reaches are highlighted; drag your counter onto one of them or click it. Every square you land on gives you its letter, which flies into the top row of your rack.</source>
            <translation>Votre tour commence quand les cinq dés sont mis en évidence. Cliquez sur n'importe quel dé pour lancer les cinq. Les dés sont ensuite joués l'un après l'autre, de gauche à droite : chacun fait avancer ou reculer votre pion de sa valeur. Les deux cases qu'atteint le dé en cours sont mises en évidence ; faites glisser votre pion sur l'une d'elles ou cliquez dessus. Chaque case où vous vous arrêtez vous donne sa lettre, qui s'envole vers la rangée du haut de votre chevalet.</translation>
        </message>
        <message>
            <source>Special squares</source>
            <translation>Cases spéciales</translation>
        </message>
        <message>
            <source>&lt;b&gt;SELECT ANY VOWEL&lt;/b&gt;: every vowel square lights up; move to any of them to take its letter. The die is played by that second move.</source>
            <extracomment>The texts in &lt;b&gt; are written on the board's special squares.</extracomment>
            <translation>&lt;b&gt;CHOISISSEZ UNE VOYELLE&lt;/b&gt; : toutes les cases de voyelle s'allument ; allez sur l'une d'elles pour prendre sa lettre. Ce second déplacement joue le dé.</translation>
        </message>
        <message>
            <source>&lt;b&gt;SELECT ANY CONSONANT&lt;/b&gt;: the same with every consonant square.</source>
            <translation>&lt;b&gt;CHOISISSEZ UNE CONSONNE&lt;/b&gt; : de même avec toutes les cases de consonne.</translation>
        </message>
        <message>
            <source>&lt;b&gt;ROLL ALL DICE AGAIN&lt;/b&gt;: all five dice are offered for a new roll.</source>
            <translation>&lt;b&gt;RELANCEZ TOUS LES DÉS&lt;/b&gt; : les cinq dés sont proposés pour un nouveau lancer.</translation>
        </message>
        <message>
            <source>&lt;b&gt;x2&lt;/b&gt;: gives you the double-word token instead of a letter.</source>
            <translation>&lt;b&gt;x2&lt;/b&gt; : vous donne le jeton mot compte double au lieu d'une lettre.</translation>
        </message>
        <message>
            <source>The rack and the token</source>
            <translation>Le chevalet et le jeton</translation>
        </message>
        <message>
            <source>The rack has two rows of ten. Letters arrive in the top row; drag them into the bottom row to spell a word from left to right. The &lt;b&gt;x2&lt;/b&gt; token only goes back to the top row or into the last slot of the bottom row. With ten or more items in the rack a new letter replaces one chosen at random.</source>
            <translation>Le chevalet a deux rangées de dix places. Les lettres arrivent dans la rangée du haut ; faites-les glisser dans la rangée du bas pour former un mot de gauche à droite. Le jeton &lt;b&gt;x2&lt;/b&gt; ne peut que revenir dans la rangée du haut ou aller à la dernière place de la rangée du bas. Quand le chevalet contient dix éléments ou plus, une nouvelle lettre remplace l'un d'eux, choisi au hasard.</translation>
        </message>
        <message>
            <source>Scoring</source>
            <translation>Le score</translation>
        </message>
        <message>
            <source>After the fifth die, &lt;b&gt;Check Word&lt;/b&gt; looks the bottom row up in the word list and shows its meaning in the Dictionary panel. &lt;b&gt;Play Word&lt;/b&gt; scores it: a word of n letters scores n &amp;times; n points, doubled when the x2 token lies in the last slot. The letters played leave the rack. &lt;b&gt;Skip Playing A Word&lt;/b&gt; passes. Each row shows a player's total, number of turns and average score per turn.</source>
            <translation>Après le cinquième dé, &lt;b&gt;Vérifier le mot&lt;/b&gt; cherche la rangée du bas dans la liste de mots et affiche sa définition dans le panneau Dictionnaire. &lt;b&gt;Jouer le mot&lt;/b&gt; la compte : un mot de n lettres rapporte n &amp;times; n points, le double quand le jeton x2 est à la dernière place. Les lettres jouées quittent le chevalet. &lt;b&gt;Passer&lt;/b&gt; renonce à jouer un mot. Chaque ligne montre le total d'un joueur, son nombre de tours et son score moyen par tour.</translation>
        </message>
        <message>
            <source>Playing from the keyboard</source>
            <translation>Jouer au clavier</translation>
        </message>
        <message>
            <source>Your turn can be played without the mouse while the board has the focus (it takes it when your turn begins; Tab moves the focus on through the word buttons, the dictionary and the chat):</source>
            <translation>Votre tour peut se jouer sans la souris tant que le plateau a le focus (il le prend quand votre tour commence ; Tab fait passer le focus aux boutons du mot, au dictionnaire et à la discussion) :</translation>
        </message>
        <message>
            <source>&lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;R&lt;/b&gt; rolls the dice.</source>
            <extracomment>Space, R, Enter, Esc, Backspace, Alt+C and so on are keys: name them as the keyboards of this language label them (the letters stay as they are).</extracomment>
            <translation>&lt;b&gt;Espace&lt;/b&gt; ou &lt;b&gt;R&lt;/b&gt; lance les dés.</translation>
        </message>
        <message>
            <source>The &lt;b&gt;arrow keys&lt;/b&gt; step through the squares your counter may go to (every letter square when you first put your counter on the board); &lt;b&gt;Enter&lt;/b&gt; moves there and &lt;b&gt;Esc&lt;/b&gt; lets go of the chosen square.</source>
            <translation>Les &lt;b&gt;touches fléchées&lt;/b&gt; parcourent les cases où votre pion peut aller (toutes les cases de lettre quand vous posez votre pion sur le plateau pour la première fois) ; &lt;b&gt;Entrée&lt;/b&gt; l'y déplace et &lt;b&gt;Échap&lt;/b&gt; abandonne la case choisie.</translation>
        </message>
        <message>
            <source>A &lt;b&gt;letter&lt;/b&gt; key moves that letter from the rack into the word row, &lt;b&gt;2&lt;/b&gt; the x2 token; &lt;b&gt;Backspace&lt;/b&gt; sends the last one back.</source>
            <translation>Une touche de &lt;b&gt;lettre&lt;/b&gt; fait passer cette lettre du chevalet à la rangée du mot, &lt;b&gt;2&lt;/b&gt; le jeton x2 ; &lt;b&gt;Retour arrière&lt;/b&gt; renvoie le dernier.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Alt+C&lt;/b&gt; Check Word, &lt;b&gt;Alt+P&lt;/b&gt; Play Word, &lt;b&gt;Alt+S&lt;/b&gt; Skip Playing A Word.</source>
            <extracomment>Alt+C, Alt+P and Alt+S press the three word buttons: name the keys that their translated captions underline.</extracomment>
            <translation>&lt;b&gt;Alt+V&lt;/b&gt; Vérifier le mot, &lt;b&gt;Alt+J&lt;/b&gt; Jouer le mot, &lt;b&gt;Alt+P&lt;/b&gt; Passer.</translation>
        </message>
        <message>
            <source>&lt;b&gt;F1&lt;/b&gt; opens this help, &lt;b&gt;Ctrl+Q&lt;/b&gt; ends the program.</source>
            <translation>&lt;b&gt;F1&lt;/b&gt; ouvre cette aide, &lt;b&gt;Ctrl+Q&lt;/b&gt; ferme le programme.</translation>
        </message>
        <message>
            <source>Network play</source>
            <translation>Jeu en réseau</translation>
        </message>
        <message>
            <source>Up to four copies play one game over TCP. One player picks &lt;b&gt;Multiplayer Game&lt;/b&gt;, &lt;b&gt;Game Host&lt;/b&gt; and &lt;b&gt;Click to host a game&lt;/b&gt;; the dialog shows the address to give the others. The game uses TCP port 101; a host that may not use it (an ordinary user on Linux) hosts on port 10101 and says "Hosting on port 10101". Every other player picks &lt;b&gt;Joining Player&lt;/b&gt;, types the host's name or address (ADDRESS, or ADDRESS:PORT such as 192.168.1.5:10101 or [::1]:10101) and clicks &lt;b&gt;Click to join a hosted game&lt;/b&gt;. Without a port the game tries 101 and then 10101. A port set as Port in section [Network] of Settings.ini is used by every copy instead.</source>
            <extracomment>"Hosting on port 10101" is what the setup dialog then shows; Port, [Network] and Settings.ini are names in the settings file.</extracomment>
            <translation>Jusqu'à quatre copies du jeu jouent une même partie par TCP. Un joueur choisit &lt;b&gt;Partie multijoueur&lt;/b&gt;, &lt;b&gt;Hôte&lt;/b&gt; et &lt;b&gt;Cliquez pour héberger une partie&lt;/b&gt; ; la fenêtre affiche l'adresse à donner aux autres. Le jeu utilise le port TCP 101 ; un hôte qui n'a pas le droit de l'utiliser (un utilisateur ordinaire sous Linux) héberge sur le port 10101 et affiche « Hébergement sur le port 10101 ». Chaque autre joueur choisit &lt;b&gt;Joueur invité&lt;/b&gt;, saisit le nom ou l'adresse de l'hôte (ADDRESS, ou ADDRESS:PORT comme 192.168.1.5:10101 ou [::1]:10101) et clique sur &lt;b&gt;Cliquez pour rejoindre une partie&lt;/b&gt;. Sans port, le jeu essaie 101 puis 10101. Un port inscrit comme Port dans la section [Network] de Settings.ini est utilisé à la place par toutes les copies.</translation>
        </message>
        <message>
            <source>When everyone is in the lobby the host presses &lt;b&gt;Start Game&lt;/b&gt;, plays first, and the turn goes round in the order the players joined. A joining player's first turn starts by dragging the counter from its row onto a letter square. Moves, words, scores and chat lines show on every copy.</source>
            <translation>Quand tout le monde est dans le salon, l'hôte appuie sur &lt;b&gt;Commencer la partie&lt;/b&gt;, joue en premier, puis le tour passe dans l'ordre d'arrivée des joueurs. Le premier tour d'un joueur invité commence en faisant glisser le pion depuis sa ligne sur une case de lettre. Les déplacements, les mots, les scores et les lignes de discussion s'affichent sur chaque copie.</translation>
        </message>
        <message>
            <source>Playing against the computer</source>
            <translation>Jouer contre l'ordinateur</translation>
        </message>
        <message>
            <source>In the Game Setup dialog, beside the mode choice, choose one to three opponents, their level (Easy, Normal or Hard) and their pace (Slow, Normal or Fast: how long they pause between two moves), and click &lt;b&gt;Play against the computer&lt;/b&gt;. The game hosts on this computer only (on any free port), starts one computer player (glyphbot) for each opponent and starts the game as soon as all of them are in the lobby; you play first. A box says so when a computer player cannot be started or does not join within ten seconds.</source>
            <extracomment>Easy, Normal, Hard, Slow and Fast are the choices of the setup dialog's lists.</extracomment>
            <translation>Dans la fenêtre Configuration de la partie, à côté du choix du mode, choisissez un à trois adversaires, leur niveau (Facile, Normal ou Difficile) et leur rythme (Lent, Normal ou Rapide : la durée de leur pause entre deux coups), puis cliquez sur &lt;b&gt;Jouer contre l'ordinateur&lt;/b&gt;. Le jeu héberge la partie sur cet ordinateur seulement (sur un port libre quelconque), lance un joueur ordinateur (glyphbot) pour chaque adversaire et commence la partie dès qu'ils sont tous dans le salon ; vous jouez en premier. Une fenêtre vous prévient quand un joueur ordinateur ne peut pas être lancé ou ne rejoint pas la partie dans les dix secondes.</translation>
        </message>
        <message>
            <source>Computer players can also fill the empty seats of a network game: once &lt;b&gt;Click to host a game&lt;/b&gt; is listening, choose a level beside &lt;b&gt;Add computer player&lt;/b&gt; and click it. Each click brings one computer player ("Computer 1", "Computer 2", ...) into the lobby, until the lobby is full; people can still join the other seats. Press &lt;b&gt;Start Game&lt;/b&gt; as usual. Computer players end when the host leaves.</source>
            <extracomment>"Computer 1", "Computer 2" are the computer players' names, the same in every language.</extracomment>
            <translation>Des joueurs ordinateur peuvent aussi occuper les places libres d'une partie en réseau : une fois que &lt;b&gt;Cliquez pour héberger une partie&lt;/b&gt; attend les connexions, choisissez un niveau à côté de &lt;b&gt;Ajouter un joueur ordinateur&lt;/b&gt; et cliquez dessus. Chaque clic amène un joueur ordinateur (« Computer 1 », « Computer 2 »…) dans le salon, jusqu'à ce qu'il soit plein ; d'autres personnes peuvent toujours occuper les autres places. Appuyez sur &lt;b&gt;Commencer la partie&lt;/b&gt; comme d'habitude. Les joueurs ordinateur s'arrêtent quand l'hôte quitte la partie.</translation>
        </message>
        <message>
            <source>Easy makes the mistakes a person makes; Normal takes the target that gives the best word at once; Hard looks ahead over the remaining dice. Normal and Hard always play the best word of their rack. A computer player can also join any hosted game from a terminal: &lt;tt&gt;glyphbot --host ADDRESS[:PORT] --name NAME [--level easy|normal|hard] [--pace MS]&lt;/tt&gt;; see &lt;tt&gt;man glyphbot&lt;/tt&gt;. The opponents, level and pace are kept in section [Computer] of Settings.ini.</source>
            <extracomment>The command in &lt;tt&gt; stays as it is; [Computer] and Settings.ini are names in the settings file.</extracomment>
            <translation>Facile fait les erreurs que ferait une personne ; Normal choisit la destination qui donne tout de suite le meilleur mot ; Difficile anticipe sur les dés restants. Normal et Difficile jouent toujours le meilleur mot de leur chevalet. Un joueur ordinateur peut aussi rejoindre n'importe quelle partie hébergée depuis un terminal : &lt;tt&gt;glyphbot --host ADDRESS[:PORT] --name NAME [--level easy|normal|hard] [--pace MS]&lt;/tt&gt; ; voir &lt;tt&gt;man glyphbot&lt;/tt&gt;. Les adversaires, le niveau et le rythme sont conservés dans la section [Computer] de Settings.ini.</translation>
        </message>
        <message>
            <source>The message history and the trace</source>
            <translation>L'historique des messages et la trace</translation>
        </message>
        <message>
            <source>The box under &lt;b&gt;Network Chat&lt;/b&gt; holds the chat and what happens in the game. &lt;b&gt;View &amp;gt; Show message trace&lt;/b&gt; also shows every network message as it is sent (green) and received (black); unchecked, only the chat, status and error lines stay. It is off until you choose it; the choice applies to the lines already shown and is kept as &lt;tt&gt;ShowMessageTrace&lt;/tt&gt; in section [View] of Settings.ini.</source>
            <extracomment>Network Chat is a caption, View &gt; Show message trace a menu item; ShowMessageTrace, [View] and Settings.ini are names in the settings file.</extracomment>
            <translation>La zone sous &lt;b&gt;Discussion réseau&lt;/b&gt; contient la discussion et ce qui se passe dans la partie. &lt;b&gt;Affichage &amp;gt; Afficher la trace des messages&lt;/b&gt; montre aussi chaque message réseau à son envoi (en vert) et à sa réception (en noir) ; décochée, seules restent les lignes de discussion, d'état et d'erreur. Elle est désactivée tant que vous ne la choisissez pas ; le choix s'applique aussi aux lignes déjà affichées et est conservé sous &lt;tt&gt;ShowMessageTrace&lt;/tt&gt; dans la section [View] de Settings.ini.</translation>
        </message>
        <message>
            <source>Meanings</source>
            <translation>Définitions</translation>
        </message>
        <message>
            <source>Meanings come from WordNet through the game's own service glyphdefs, which the game starts by itself when nothing answers at your own address for it (127.B.C.D:8466, from your user id), or when the service in use stops answering. Every meaning shown is kept in the definition cache and shown from there next time.</source>
            <translation>Les définitions viennent de WordNet par glyphdefs, le service propre du jeu, que le jeu lance lui-même quand rien ne répond à votre propre adresse pour ce service (127.B.C.D:8466, d'après votre identifiant d'utilisateur) ou quand le service utilisé cesse de répondre. Chaque définition affichée est conservée dans le cache des définitions et affichée depuis celui-ci la fois suivante.</translation>
        </message>
        <message>
            <source>Hints and the best games</source>
            <translation>Indices et meilleures parties</translation>
        </message>
        <message>
            <source>&lt;b&gt;Game &amp;gt; Hint&lt;/b&gt; (Ctrl+H) in a single-player game or a game against the computer asks the computer player's search: while you move it marks the square that leads to the best word with the current die, and in the word phase it puts the best word your rack can make into the word row, to check and play or to change as you like. Every hint is counted in your row and in the standings. &lt;b&gt;Game &amp;gt; Best Games&lt;/b&gt; shows the ten best finished games for every Play to choice, with the best word ever above them; a game that enters the table brings it up with its row marked. The table is kept in bestgames.json in the game's data folder (~/.local/share/glyphquest).</source>
            <extracomment>Game &gt; Hint and Game &gt; Best Games are menu items; bestgames.json is a file name: keep it.</extracomment>
            <translation>&lt;b&gt;Partie &amp;gt; Indice&lt;/b&gt; (Ctrl+H), dans une partie en solo ou contre l'ordinateur, interroge la recherche du joueur ordinateur : pendant que vous déplacez votre pion, il marque la case qui mène au meilleur mot avec le dé en cours, et pendant la phase du mot il place dans la rangée du mot le meilleur mot que votre chevalet permet de former, que vous pouvez vérifier et jouer ou modifier à votre guise. Chaque indice est compté dans votre ligne et dans le classement. &lt;b&gt;Partie &amp;gt; Meilleures parties&lt;/b&gt; montre les dix meilleures parties terminées pour chaque choix de Jouer jusqu'à, avec le mot record au-dessus ; une partie qui entre dans le tableau l'affiche avec sa ligne marquée. Le tableau est conservé dans bestgames.json dans le dossier de données du jeu (~/.local/share/glyphquest).</translation>
        </message>
    </context>
    <context>
        <name>HelpWindows</name>
        <message>
            <source>Glyphquest Help</source>
            <translation>Aide de Glyphquest</translation>
        </message>
        <message>
            <source>About Glyphquest</source>
            <translation>À propos de Glyphquest</translation>
        </message>
    </context>
    <context>
        <name>HintDisplay</name>
        <message>
            <source>No word can be made from your letters.</source>
            <translation>Aucun mot ne peut être formé avec vos lettres.</translation>
        </message>
        <message numerus="yes">
            <source>%n hint(s) used</source>
            <extracomment>Tooltip of the badge in a player's row.</extracomment>
            <translation>
                <numerusform>%n indice utilisé</numerusform>
                <numerusform>%n indices utilisés</numerusform>
            </translation>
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
        <message>
            <source>It's your go!</source>
            <translation>À vous de jouer !</translation>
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
        <name>HostConnections</name>
        <message>
            <source>The connection on socket %1 did not say who it is within %2 seconds and is closed.</source>
            <translation>La connexion du socket %1 ne s'est pas présentée en %2 secondes et est fermée.</translation>
        </message>
        <message>
            <source>socket %1</source>
            <extracomment>Who sent or gets the messages, in a red line about a connection.</extracomment>
            <translation>socket %1</translation>
        </message>
        <message>
            <source>%1 on socket %2</source>
            <extracomment>%1 is a player's name; who sent or gets the messages, in a red line.</extracomment>
            <translation>%1 sur le socket %2</translation>
        </message>
        <message>
            <source>a closed connection</source>
            <extracomment>Who sent or gets the messages, in a red line about a connection.</extracomment>
            <translation>connexion fermée</translation>
        </message>
    </context>
    <context>
        <name>HostLeft</name>
        <message>
            <source>The host has left the game.</source>
            <translation>L'hôte a quitté la partie.</translation>
        </message>
        <message>
            <source>The host, %1, has left the game.</source>
            <translation>L'hôte, %1, a quitté la partie.</translation>
        </message>
        <message>
            <source>The standings so far, after 1 round:</source>
            <translation>Le classement jusqu'ici, après 1 tour :</translation>
        </message>
        <message>
            <source>The standings so far, after %1 rounds:</source>
            <translation>Le classement jusqu'ici, après %1 tours :</translation>
        </message>
        <message>
            <source>1 turn</source>
            <translation>1 tour</translation>
        </message>
        <message>
            <source>%1 turns</source>
            <translation>%1 tours</translation>
        </message>
        <message>
            <source>%1. %2: %3 points in %4, average %5</source>
            <translation>%1. %2 : %3 points en %4, moyenne %5</translation>
        </message>
    </context>
    <context>
        <name>HostRegistration</name>
        <message>
            <source>The name %1 has %2 characters, more than the %3 a name may have; the connection on socket %4 is closed.</source>
            <translation>Le nom %1 compte %2 caractères, plus que les %3 permis ; la connexion du socket %4 est fermée.</translation>
        </message>
        <message>
            <source>Your name has %1 characters, and a name may have at most %2. Please choose a shorter name and join again.</source>
            <translation>Votre nom compte %1 caractères, et un nom en compte au plus %2. Choisissez un nom plus court et rejoignez la partie à nouveau.</translation>
        </message>
        <message>
            <source>A joining player may not be called SERVER; the connection on socket %1 is closed.</source>
            <translation>Un joueur invité ne peut pas s'appeler SERVER ; la connexion du socket %1 est fermée.</translation>
        </message>
        <message>
            <source>A joining player may not be called %1; the connection on socket %2 is closed.</source>
            <translation>Un joueur invité ne peut pas s'appeler %1 ; la connexion du socket %2 est fermée.</translation>
        </message>
        <message>
            <source>A player called %1 is already in the game; the connection on socket %2 is closed.</source>
            <translation>Un joueur nommé %1 est déjà dans la partie ; la connexion du socket %2 est fermée.</translation>
        </message>
        <message>
            <source>A player tried to join after the game had started; the connection on socket %1 is closed.</source>
            <translation>Un joueur a tenté de rejoindre la partie après son début ; la connexion du socket %1 est fermée.</translation>
        </message>
        <message>
            <source>%1 left the game from %2 and may come back only from there, not from %3; the connection on socket %4 is closed.</source>
            <translation>%1 a quitté la partie depuis %2 et ne peut revenir que depuis cette adresse, pas depuis %3 ; la connexion du socket %4 est fermée.</translation>
        </message>
        <message>
            <source>%1 has come back to your game on socket %2!</source>
            <translation>%1 est revenu dans votre partie sur le socket %2 !</translation>
        </message>
        <message>
            <source>%1 has just connected to your game on socket %2!</source>
            <translation>%1 vient de se connecter à votre partie sur le socket %2 !</translation>
        </message>
    </context>
    <context>
        <name>HostRotation</name>
        <message>
            <source>%1 has sent nothing for %2 minutes in their turn. You can remove them with Game &gt; Remove Player; they can come back by joining again.</source>
            <translation>%1 n'a rien envoyé depuis %2 minutes pendant son tour. Vous pouvez le retirer avec Partie &gt; Retirer le joueur ; il pourra revenir en rejoignant à nouveau la partie.</translation>
        </message>
        <message>
            <source>%1 has sent nothing for %2 seconds in their turn. You can remove them with Game &gt; Remove Player; they can come back by joining again.</source>
            <translation>%1 n'a rien envoyé depuis %2 secondes pendant son tour. Vous pouvez le retirer avec Partie &gt; Retirer le joueur ; il pourra revenir en rejoignant à nouveau la partie.</translation>
        </message>
    </context>
    <context>
        <name>HostSession</name>
        <message>
            <source>Refused a move from %1: it is not %1's turn.</source>
            <translation>Déplacement de %1 refusé : ce n'est pas le tour de %1.</translation>
        </message>
        <message>
            <source>Refused the word %1 from %2: it is not %2's turn.</source>
            <translation>Mot %1 de %2 refusé : ce n'est pas le tour de %2.</translation>
        </message>
        <message>
            <source>Refused the word %1 from %2: a word of %3 letters does not score %4 points.</source>
            <translation>Mot %1 de %2 refusé : un mot de %3 lettres ne rapporte pas %4 points.</translation>
        </message>
        <message>
            <source>%1 has left the game!</source>
            <translation>%1 a quitté la partie !</translation>
        </message>
    </context>
    <context>
        <name>JoinDialer</name>
        <message>
            <source>The host computer "%1" was not found (port %2). Check the name or IP address the host gave you.</source>
            <translation>L'ordinateur hôte « %1 » est introuvable (port %2). Vérifiez le nom ou l'adresse IP que l'hôte vous a donné.</translation>
        </message>
        <message>
            <source>The computer "%1" refused the connection on %2: no game is hosted there. Check that the host has clicked "Click to host a game", and the port the host's dialog shows.</source>
            <translation>L'ordinateur « %1 » a refusé la connexion sur %2 : aucune partie n'y est hébergée. Vérifiez que l'hôte a cliqué sur « Cliquez pour héberger une partie », ainsi que le port affiché dans sa fenêtre.</translation>
        </message>
        <message>
            <source>The game at "%1" on port %2 could not be joined: %3.</source>
            <translation>Impossible de rejoindre la partie sur « %1 », port %2 : %3.</translation>
        </message>
        <message>
            <source>it did not answer</source>
            <translation>il n'a pas répondu</translation>
        </message>
        <message>
            <source>it closed the connection</source>
            <translation>il a fermé la connexion</translation>
        </message>
        <message>
            <source>the network did not reach it</source>
            <translation>le réseau ne l'a pas atteint</translation>
        </message>
        <message>
            <source>this computer could not open a connection</source>
            <translation>cet ordinateur n'a pas pu ouvrir de connexion</translation>
        </message>
        <message>
            <source>the connection failed</source>
            <translation>la connexion a échoué</translation>
        </message>
    </context>
    <context>
        <name>KeyboardPlay</name>
        <message>
            <source>Board</source>
            <extracomment>Accessible name of the board.</extracomment>
            <translation>Plateau</translation>
        </message>
        <message>
            <source>Board: %1</source>
            <extracomment>Accessible name of the board with the square the cursor is on.</extracomment>
            <translation>Plateau : %1</translation>
        </message>
    </context>
    <context>
        <name>LobbyPanel</name>
        <message>
            <source>Step 3 - Host starts game when all players ready</source>
            <translation>Étape 3 – l'hôte lance quand tous sont prêts</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Start Game</source>
            <translation>Commencer la partie</translation>
        </message>
    </context>
    <context>
        <name>MainMenus</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>Pa&amp;rtie</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nouvelle partie</translation>
        </message>
        <message>
            <source>&amp;Standings</source>
            <translation>&amp;Classement</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>&amp;Indice</translation>
        </message>
        <message>
            <source>&amp;Best Games</source>
            <translation>&amp;Meilleures parties</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>Show message &amp;trace</source>
            <translation>Afficher la &amp;trace des messages</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aid&amp;e</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Sommaire</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
    </context>
    <context>
        <name>MainWindowView</name>
        <message>
            <source>Turns:</source>
            <extracomment>Label before a player's number of turns; the field is narrow.</extracomment>
            <translation>Tours :</translation>
        </message>
        <message>
            <source>Total score:</source>
            <extracomment>Label before a player's total score; the field is narrow.</extracomment>
            <translation>Total :</translation>
        </message>
        <message>
            <source>Av Score/ Turn:</source>
            <extracomment>Label before a player's average score per turn; the field is narrow.</extracomment>
            <translation>Moy./tour :</translation>
        </message>
        <message>
            <source>&amp;Check Word</source>
            <extracomment>Button; keep it short.</extracomment>
            <translation>&amp;Vérifier le mot</translation>
        </message>
        <message>
            <source>&amp;Play Word</source>
            <extracomment>Button; keep it short.</extracomment>
            <translation>&amp;Jouer le mot</translation>
        </message>
        <message>
            <source>&amp;Skip Playing A Word</source>
            <extracomment>Button: the player passes without playing a word; keep it short.</extracomment>
            <translation>&amp;Passer</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>Lexique</translation>
        </message>
        <message>
            <source>Network Chat</source>
            <translation>Discussion</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Game Instructions</source>
            <translation>Règles du jeu</translation>
        </message>
        <message>
            <source>this is a whole heap of instructions.  they're really long and boring!!  dont read them!!  the exclimation marks make it look really exciting but it's not!!</source>
            <extracomment>A joke placeholder text, deliberately in lower case and misspelt.</extracomment>
            <translation>voici plein d'instructions.  super longues et ennuyeuses!!  lisez-les pas!!  les points d'exclamation font croire que c'est génial mais non!!</translation>
        </message>
    </context>
    <context>
        <name>ModePanel</name>
        <message>
            <source>Select Client or Host</source>
            <translation>Invité ou hôte</translation>
        </message>
        <message>
            <source>Select whether you are a joining player or hosting a game.</source>
            <translation>Choisissez : rejoindre une partie ou l'héberger.</translation>
        </message>
        <message>
            <source>Joining Player</source>
            <translation>Joueur invité</translation>
        </message>
        <message>
            <source>Game Host</source>
            <translation>Hôte</translation>
        </message>
        <message>
            <source>Joining a hosted game</source>
            <translation>Rejoindre une partie</translation>
        </message>
        <message>
            <source>Enter the name or IP Address of the host computer.</source>
            <translation>Saisissez le nom ou l'adresse IP de l'ordinateur hôte.</translation>
        </message>
        <message>
            <source>Enter Computer Name or IP Address of game host...</source>
            <translation>Nom de l'ordinateur ou adresse IP de l'hôte...</translation>
        </message>
        <message>
            <source>Host computer</source>
            <translation>Ordinateur hôte</translation>
        </message>
        <message>
            <source>Click to join a hosted game</source>
            <translation>Cliquez pour rejoindre une partie</translation>
        </message>
        <message>
            <source>Game Host Setup</source>
            <translation>Configuration de l'hôte</translation>
        </message>
        <message>
            <source>Click to host a game</source>
            <translation>Cliquez pour héberger une partie</translation>
        </message>
        <message>
            <source>&amp;Port:</source>
            <translation>&amp;Port :</translation>
        </message>
        <message>
            <source>The TCP port to host on. Left empty: %1, or %2 when this user may not use %1.</source>
            <translation>Le port TCP sur lequel héberger la partie. Vide : %1, ou %2 si cet utilisateur n'a pas le droit d'utiliser %1.</translation>
        </message>
        <message>
            <source>Port to host on</source>
            <translation>Port d'hébergement</translation>
        </message>
        <message>
            <source>The IP Address of this host computer is %1</source>
            <translation>L'adresse IP de cet ordinateur hôte est %1</translation>
        </message>
        <message>
            <source>Computer Name is %1</source>
            <translation>Le nom de l'ordinateur est %1</translation>
        </message>
    </context>
    <context>
        <name>NetGameHooks</name>
        <message>
            <source>The server has left the game. You cannot continue. The game will now exit</source>
            <translation>Le serveur a quitté la partie. Vous ne pouvez pas continuer. Le jeu va maintenant se fermer</translation>
        </message>
    </context>
    <context>
        <name>NetSession</name>
        <message>
            <source>Received data grew past %1 bytes without a message marker and was dropped.</source>
            <translation>Des données reçues ont dépassé %1 octets sans marqueur de message et ont été rejetées.</translation>
        </message>
        <message>
            <source>Too many messages from %1: more than %2 in one second. The connection is closed.</source>
            <translation>Trop de messages (%1) : plus de %2 en une seconde. La connexion est fermée.</translation>
        </message>
        <message>
            <source>More than %2 messages from %1 could not be handled within a minute. The connection is closed.</source>
            <translation>Plus de %2 messages (%1) n'ont pas pu être traités en une minute. La connexion est fermée.</translation>
        </message>
        <message>
            <source>More than %2 bytes from %1 were waiting to be handled. The connection is closed.</source>
            <translation>Plus de %2 octets (de : %1) attendaient d'être traités. La connexion est fermée.</translation>
        </message>
        <message>
            <source>More than %2 bytes for %1 were waiting to be sent. The connection is closed.</source>
            <translation>Plus de %2 octets (pour : %1) attendaient d'être envoyés. La connexion est fermée.</translation>
        </message>
        <message>
            <source>Ignored a %1 of %2 bytes from %3: no %1 is longer than %4 bytes.</source>
            <extracomment>%1 is a message keyword of the network protocol, %3 who sent it.</extracomment>
            <translation>%1 de %2 octets (de : %3) ignoré : aucun %1 ne dépasse %4 octets.</translation>
        </message>
        <message>
            <source>Receive error (%1): %2 Data: %3</source>
            <extracomment>%1 names the step that failed (an identifier), %3 the received data.</extracomment>
            <translation>Erreur de réception (%1) : %2 Données : %3</translation>
        </message>
        <message>
            <source>Received a message that is not handled here: %1</source>
            <translation>Message reçu qui n'est pas traité ici : %1</translation>
        </message>
    </context>
    <context>
        <name>NetSettings</name>
        <message>
            <source>The address "%1" cannot be joined: the "]" that ends the IPv6 address is missing (for example [::1]:10101).</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : le « ] » qui termine l'adresse IPv6 manque (par exemple [::1]:10101).</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: only a colon and a port may follow the "]".</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : seuls deux-points et un port peuvent suivre le « ] ».</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: type the name or IP address of the host computer first.</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : saisissez d'abord le nom ou l'adresse IP de l'ordinateur hôte.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: a computer name or address holds no spaces.</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : un nom d'ordinateur ou une adresse ne contient pas d'espaces.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: no port follows the colon. Type a port number from 1 to 65535 after it, or leave the colon out.</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : aucun port ne suit les deux-points. Saisissez ensuite un numéro de port de 1 à 65535, ou supprimez les deux-points.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: the port "%2" is not a number. Type the host's name or address, optionally followed by a colon and a port number from 1 to 65535 (for example 192.168.1.5:10101).</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : le port « %2 » n'est pas un nombre. Saisissez le nom ou l'adresse de l'hôte, suivi éventuellement de deux-points et d'un numéro de port de 1 à 65535 (par exemple 192.168.1.5:10101).</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: the port "%2" is not from 1 to 65535. Type the host's name or address, optionally followed by a colon and a port number from 1 to 65535 (for example 192.168.1.5:10101).</source>
            <translation>Impossible de rejoindre l'adresse « %1 » : le port « %2 » n'est pas compris entre 1 et 65535. Saisissez le nom ou l'adresse de l'hôte, suivi éventuellement de deux-points et d'un numéro de port de 1 à 65535 (par exemple 192.168.1.5:10101).</translation>
        </message>
        <message>
            <source>any free port</source>
            <translation>n'importe quel port libre</translation>
        </message>
        <message>
            <source>this user is not allowed to listen on TCP port %1 (ports below 1024 need administrator rights).</source>
            <translation>cet utilisateur n'a pas le droit d'écouter sur le port TCP %1 (les ports inférieurs à 1024 exigent des droits d'administrateur).</translation>
        </message>
        <message>
            <source>listening on TCP port %1 failed.</source>
            <translation>l'écoute sur le port TCP %1 a échoué.</translation>
        </message>
        <message>
            <source>The game cannot be hosted: %1</source>
            <translation>Impossible d'héberger la partie : %1</translation>
        </message>
        <message>
            <source>Hosting on port %1: give the others %2:%1</source>
            <translation>Hébergement sur le port %1 : donnez aux autres %2:%1</translation>
        </message>
        <message>
            <source>Computer Name is %1</source>
            <translation>Le nom de l'ordinateur est %1</translation>
        </message>
        <message>
            <source>Type another port number from 1024 to 65535 in the Port box beside "Click to host a game" and click it again; the players who join add it to your address, as in 192.168.1.5:10101.</source>
            <extracomment>"Click to host a game" is the setup dialog's button; the Port box stands beside it.</extracomment>
            <translation>Saisissez un autre numéro de port de 1024 à 65535 dans la zone Port à côté de « Cliquez pour héberger une partie » et cliquez à nouveau ; les joueurs invités l'ajoutent à votre adresse, comme dans 192.168.1.5:10101.</translation>
        </message>
        <message>
            <source>TCP port %1 on this computer is already in use by another program, perhaps another copy of the game; close it or choose another port.</source>
            <translation>le port TCP %1 de cet ordinateur est déjà utilisé par un autre programme, peut-être une autre copie du jeu ; fermez-le ou choisissez un autre port.</translation>
        </message>
        <message>
            <source>port %1</source>
            <extracomment>Completes "on %2" in a message about joining.</extracomment>
            <translation>le port %1</translation>
        </message>
        <message>
            <source>ports %1 and %2</source>
            <extracomment>Completes "on %2" in a message about joining; %1 is a list of ports, %2 the last one.</extracomment>
            <translation>les ports %1 et %2</translation>
        </message>
        <message>
            <source>The computer "%1" did not answer on %2 within %3 seconds, so joining was given up. Check the name or IP address and the port the host's dialog shows, and that the host has clicked "Click to host a game"; then try again.</source>
            <translation>L'ordinateur « %1 » n'a pas répondu sur %2 en %3 secondes ; la connexion a été abandonnée. Vérifiez le nom ou l'adresse IP et le port affiché dans la fenêtre de l'hôte, et que l'hôte a cliqué sur « Cliquez pour héberger une partie » ; puis réessayez.</translation>
        </message>
    </context>
    <context>
        <name>NetworkGameStart</name>
        <message>
            <source>Please type your name first.</source>
            <translation>Veuillez d'abord saisir votre nom.</translation>
        </message>
        <message>
            <source>Please type your name first: "%1" is not a name.</source>
            <extracomment>%1 is the name box's English hint, which the box holds as its text.</extracomment>
            <translation>Veuillez d'abord saisir votre nom : « %1 » n'est pas un nom.</translation>
        </message>
        <message>
            <source>Please type the name or IP address of the host computer first.</source>
            <translation>Veuillez d'abord saisir le nom ou l'adresse IP de l'ordinateur hôte.</translation>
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
        <name>QCommandLineParser</name>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Afficher l'aide sur les options de la ligne de commande.</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Afficher l'aide, y compris les options propres à Qt.</translation>
        </message>
    </context>
    <context>
        <name>RemovePlayerMenu</name>
        <message>
            <source>&amp;Remove Player</source>
            <translation>&amp;Retirer un joueur</translation>
        </message>
        <message>
            <source>Remove %1 from the game? Their seat is freed as if their connection had dropped, and they can come back by joining again.</source>
            <translation>Retirer %1 de la partie ? Sa place est libérée comme si sa connexion avait été coupée, et %1 peut revenir en rejoignant à nouveau la partie.</translation>
        </message>
    </context>
    <context>
        <name>RosterPanel</name>
        <message>
            <source>Select your name and colour</source>
            <translation>Choisissez votre nom et votre couleur</translation>
        </message>
        <message>
            <source>Enter your name here or select one from the list.</source>
            <translation>Saisissez votre nom ou choisissez-le dans la liste.</translation>
        </message>
        <message>
            <source>Enter your name here...</source>
            <translation>Saisissez votre nom ici...</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Votre nom</translation>
        </message>
        <message>
            <source>Remembered names</source>
            <translation>Noms mémorisés</translation>
        </message>
        <message>
            <source>%1 (click for another colour)</source>
            <extracomment>%1 describes the player's counter (its colour).</extracomment>
            <translation>%1 (cliquez pour changer de couleur)</translation>
        </message>
    </context>
    <context>
        <name>SavedGame</name>
        <message>
            <source>The folder %1 cannot be made.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Le dossier %1 ne peut pas être créé.</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>Le fichier est vide.</translation>
        </message>
        <message>
            <source>The file is not a saved Glyphquest game.</source>
            <translation>Le fichier n'est pas une partie de Glyphquest enregistrée.</translation>
        </message>
        <message>
            <source>The file ends too early: it was cut short.</source>
            <translation>Le fichier se termine trop tôt : il a été tronqué.</translation>
        </message>
        <message>
            <source>The file is damaged: it is not readable at character %1.</source>
            <extracomment>%1 is a position in the file, in characters from its start.</extracomment>
            <translation>Le fichier est endommagé : il est illisible à partir du caractère %1.</translation>
        </message>
        <message>
            <source>The file is damaged: it has no version number.</source>
            <translation>Le fichier est endommagé : il n'a pas de numéro de version.</translation>
        </message>
        <message>
            <source>The game was saved by a newer version of Glyphquest (format %1; this version reads up to %2).</source>
            <extracomment>%1 and %2 are version numbers of the saved game's format.</extracomment>
            <translation>La partie a été enregistrée par une version plus récente de Glyphquest (format %1 ; cette version lit jusqu'au format %2).</translation>
        </message>
        <message>
            <source>The file is damaged: %1 is missing or wrong.</source>
            <extracomment>%1 names the part of the file that is wrong (e.g. players[1].colour): keep it.</extracomment>
            <translation>Le fichier est endommagé : %1 manque ou est incorrect.</translation>
        </message>
    </context>
    <context>
        <name>SavedGameMenu</name>
        <message>
            <source>&amp;Save Game As...</source>
            <translation>&amp;Enregistrer la partie sous...</translation>
        </message>
        <message>
            <source>&amp;Open Game...</source>
            <translation>&amp;Ouvrir une partie...</translation>
        </message>
        <message>
            <source>Saved Glyphquest games (*.glyphquest)</source>
            <extracomment>The file dialog's choice of file type; keep "(*.glyphquest)".</extracomment>
            <translation>Parties de Glyphquest enregistrées (*.glyphquest)</translation>
        </message>
        <message>
            <source>Network games cannot be saved.</source>
            <translation>Les parties en réseau ne peuvent pas être enregistrées.</translation>
        </message>
        <message>
            <source>Opens a saved game in place of this one.</source>
            <translation>Ouvre une partie enregistrée à la place de celle-ci.</translation>
        </message>
        <message>
            <source>Saves the game to a file, to go on with it later.</source>
            <translation>Enregistre la partie dans un fichier, pour la reprendre plus tard.</translation>
        </message>
        <message>
            <source>There is no game to save yet.</source>
            <translation>Il n'y a pas encore de partie à enregistrer.</translation>
        </message>
        <message>
            <source>Save Game As</source>
            <translation>Enregistrer la partie sous</translation>
        </message>
        <message>
            <source>Open Game</source>
            <translation>Ouvrir une partie</translation>
        </message>
    </context>
    <context>
        <name>SavedGamePlace</name>
        <message>
            <source>The game cannot be saved to %1.
%2</source>
            <extracomment>%1 is a file, %2 the reason.</extracomment>
            <translation>La partie ne peut pas être enregistrée dans %1.
%2</translation>
        </message>
        <message>
            <source>The game could not be saved: %1</source>
            <translation>La partie n'a pas pu être enregistrée : %1</translation>
        </message>
        <message>
            <source>The saved game %1 cannot be opened.
%2</source>
            <extracomment>%1 is a file, %2 the reason (a whole sentence).</extracomment>
            <translation>La partie enregistrée %1 ne peut pas être ouverte.
%2</translation>
        </message>
    </context>
    <context>
        <name>SetupDialog</name>
        <message>
            <source>Game Setup</source>
            <translation>Configuration de la partie</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Partie en solo</translation>
        </message>
        <message>
            <source>Multiplayer Game</source>
            <translation>Partie multijoueur</translation>
        </message>
    </context>
    <context>
        <name>StandingsWindow</name>
        <message>
            <source>Rank</source>
            <translation>Rang</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Tours</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Mots</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Best word</source>
            <translation>Meilleur mot</translation>
        </message>
        <message>
            <source>Hints</source>
            <extracomment>Column of the standings: how many hints a player used.</extracomment>
            <translation>Indices</translation>
        </message>
        <message>
            <source>Standings</source>
            <translation>Classement</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nouvelle partie</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>1 round</source>
            <extracomment>How many rounds have been played, shown in the standings' heading.</extracomment>
            <translation>1 tour</translation>
        </message>
        <message>
            <source>%1 rounds</source>
            <translation>%1 tours</translation>
        </message>
        <message>
            <source>Game over after %1</source>
            <extracomment>Standings' heading; %1 is the rounds played ("3 rounds").</extracomment>
            <translation>Partie terminée après %1</translation>
        </message>
        <message>
            <source>The game so far: %1</source>
            <translation>La partie jusqu'ici : %1</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>The best word and its score.</extracomment>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>TurnMarks</name>
        <message>
            <source>Glyphquest - Your turn</source>
            <extracomment>The main window's title during the player's own turn.</extracomment>
            <translation>Glyphquest - À vous de jouer</translation>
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
        <name>WordPanel</name>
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
        <message>
            <source>glyphquest FILE opens a saved game. A game that is still running when the
program ends is kept in $XDG_DATA_HOME/glyphquest (~/.local/share/glyphquest)
for Continue Game.</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters; FILE and the folder names stay as they are.</extracomment>
            <translation>glyphquest FILE ouvre une partie enregistrée. Une partie encore en cours à
la fermeture du programme est gardée dans $XDG_DATA_HOME/glyphquest
(~/.local/share/glyphquest) pour « Reprendre la partie ».</translation>
        </message>
    </context>
    <context>
        <name>counterface</name>
        <message>
            <source>Counter colour %1</source>
            <translation>Couleur du pion %1</translation>
        </message>
        <message>
            <source>%1's counter, %2</source>
            <extracomment>%1 is a player's name, %2 the counter's colour.</extracomment>
            <translation>Pion de %1, %2</translation>
        </message>
    </context>
    <context>
        <name>glyphbot</name>
        <message>
            <source>Try glyphbot --help.</source>
            <translation>Essayez glyphbot --help.</translation>
        </message>
        <message>
            <source>no game answered at %1 port %2</source>
            <extracomment>%1 is the host's name or address, %2 the port.</extracomment>
            <translation>aucune partie n'a répondu à %1 sur le port %2</translation>
        </message>
    </context>
    <context>
        <name>glyphdefs</name>
        <message>
            <source>Usage: glyphdefs [--listen ADDRESS] [--port N] [--wordnet DIR] [--help]
                 [--version]
Glyphquest's offline definitions service: answers GET /browse/WORD on a
loopback address with the word's WordNet 3.0 definition page.

  --listen ADDRESS  loopback address to listen on: any 127.x.x.x address
                    (default 127.0.0.1) or ::1
  --port N          port to listen on (0: any free port; default %1)
  --wordnet DIR     folder of the WordNet 3.0 database files
                    (default /usr/share/wordnet)
  --help            show this help and exit
  --version         show the version and exit
</source>
            <extracomment>The command-line help of the definitions service. Keep the options' names, ADDRESS, N, DIR and the paths; lines of up to 80 characters.</extracomment>
            <translation>Utilisation : glyphdefs [--listen ADDRESS] [--port N] [--wordnet DIR] [--help]
                        [--version]
Le service de définitions hors ligne de Glyphquest : répond à GET /browse/MOT
sur une adresse de bouclage avec la page de définition WordNet 3.0 du mot.

  --listen ADDRESS  adresse de bouclage où écouter : toute adresse 127.x.x.x
                    (127.0.0.1 par défaut) ou ::1
  --port N          port où écouter (0 : un port libre ; %1 par défaut)
  --wordnet DIR     dossier des fichiers de la base WordNet 3.0
                    (/usr/share/wordnet par défaut)
  --help            afficher cette aide et quitter
  --version         afficher la version et quitter
</translation>
        </message>
    </context>
    <context>
        <name>namebox</name>
        <message>
            <source>%1 cannot be sent to the other players' copies, so it was left out of your name.</source>
            <extracomment>%1 is the characters that were left out of the player's name.</extracomment>
            <translation>%1 ne peut pas être envoyé aux jeux des autres joueurs et a donc été retiré de votre nom.</translation>
        </message>
        <message>
            <source>A name has at most %1 characters.</source>
            <translation>Un nom comporte au plus %1 caractères.</translation>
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
