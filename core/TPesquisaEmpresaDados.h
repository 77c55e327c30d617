#pragma once
// What the entity picker shows and does, without its window: the entities of
// TABEMPRESA by name, positioned on the client's entity, reordered by a
// column, and a jump to the first name beginning with a typed letter.
#include "platform/db/TFDQuery.h"

#include <QChar>
#include <QString>

class TFDConnection;

class TPesquisaEmpresaDados {
public:
    // On `conexao`, or DM's main connection when none is given.
    explicit TPesquisaEmpresaDados(TFDConnection* conexao = nullptr);
    virtual ~TPesquisaEmpresaDados();

    TFDQuery cdsLocEmpresa;

    static QString Titulo() { return QStringLiteral("   PESQUISA DE ENTIDADES"); }
    // "Contas (" + the program version + ")".
    static QString Caption();

    // Reopens the list and goes to the entity of the client row (DM's
    // QRCliente, opened when needed) when it has one.
    void AoMostrar();
    // Orders by the column and goes to the first row.
    void OrdenaPor(const QString& campo);
    // Orders by name and goes to the first name beginning with the letter,
    // in any letter case; false when there is none.
    bool VaiParaInicial(QChar letra);

    // The name of the entity of the typed code in DM's database; empty when
    // the code is no number or no entity has it.
    static QString NomeEntidade(const QString& codigo);
};
