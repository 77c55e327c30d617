#pragma once
// The shared database routines: per-user settings in TAB_INIDB, the rights
// of one option, the attachment-store gate, one-statement execution and the
// name-search condition.
#include "platform/base/Variant.h"

#include <QString>
#include <vector>

// The rights of one option, each "S" or "N".
struct TPermissaoUsuarioKWIM {
    QString AcessaCadastro = QStringLiteral("N");
    QString Inclui = QStringLiteral("N");
    QString Altera = QStringLiteral("N");
    QString Exclui = QStringLiteral("N");
};

// The user's value, else the value the lowest-numbered other user stored
// under the same file, section and key (a shared default), else empty; empty
// on any error too.
// With BaseAnterior it reads the previous exercise's database.
QString Le_IniDB(int Usuario, const QString& Arquivo, const QString& Secao, const QString& Chave,
                 bool BaseAnterior = false);
// Stores the user's value in the year's database; false when that failed.
bool Grava_IniDB(int Usuario, const QString& Arquivo, const QString& Secao, const QString& Chave,
                 const QString& Valor);

// The rights of the user (code as kept in SENHA.CODIGO) for one option of a
// module (both compared in upper case).
TPermissaoUsuarioKWIM Permissao_Usuario(const QString& Codigo, const QString& Modulo, const QString& Opcao);

// Whether the module's own attachment store is to be used: parameter
// ANEXOS/USA_FILESERVER is "S" and the document-flow facade of DM is missing
// or not integrated.
bool Usa_FileServer();

// Whether the client base uses the funding-source detail level (FONRO): the
// parameter HABIL_FONRO of CONTAS when it is "S", otherwise by the client's
// state and exercise. False without DM.
bool Usa_Detalhamento_Fonte();

// Runs one statement on DM->Conexao; `valores` are its :NAME parameters in
// the order of their first appearance. A failure is shown in a message box
// and not raised.
void Executa_Comando(const QString& SQL, const std::vector<Variant>& valores = {});

// A name-search condition: one term per ";" of the typed text, the first a
// prefix, the others contained anywhere, all in upper case. The patterns are
// parameters (:FILTRO_LIKE1, :FILTRO_LIKE2 ...) so that nothing typed becomes
// SQL text.
struct TFiltroLike {
    QString condicao;
    std::vector<QString> nomes;   // the parameters of `condicao`, in order
    std::vector<Variant> valores; // their values, in the same order
};
TFiltroLike Filtro_Like(const QString& Campo, const QString& Texto);

// The condition on a table's client-base column for SQL texts: blank,
// " AND " (the connector trimmed, between blanks) when one is given, the
// alias and a point when one is given, "DB = n" and a blank; empty without
// a number (db < 0).
QString Filtro_DB(int db, const QString& alias, const QString& conector);
