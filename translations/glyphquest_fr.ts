<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    </context>
</TS>
