#pragma once
// What tells the two layouts of the pension fund's DIPR statement apart, as
// data: the record types with their documents, fields and tab captions, the
// checks of the header and of each detail record, and the texts of the coded
// values. One design (TdmDIPR) works on either.
#include "lrf/CampoDocumento.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TDataSet;

// One check of a row: `falha` tells, from the row and the current header
// row, whether the warning applies.
struct VerificacaoDIPR {
    std::function<bool(const TDataSet& linha, const TDataSet& cabecalho)> falha;
    QString texto;
};

struct RegistroDIPR {
    int tipo = 0;
    QString documento;
    CamposDocumento campos;
    QString aba;     // the tab caption
    QString campoMes; // the competence month and year the listing prints
    QString campoAno;
    std::vector<VerificacaoDIPR> verificacoes;
};

struct LeiauteDIPR {
    // The header (10) first, then the detail records in their order.
    std::vector<RegistroDIPR> registros;
    // Whether record 30 derives the amount passed on from its parts.
    bool calculaRepassado = false;
    // The items the window offers per list, "N – text" with the value N.
    QStringList itensFundo;
    QStringList itensContribuicao;
    QStringList itensBase;  // of record 20
    QStringList itensRepasse; // of the records of transfers and deductions
    bool mesTreze = false; // competence months offer "13"

    const RegistroDIPR& registro(int tipo) const;
    int indice(int tipo) const; // -1 when the layout lacks the type
    std::vector<int> tiposDetalhe() const;

    static const LeiauteDIPR& De2023();
    static const LeiauteDIPR& Anterior2023();

    // The listing's texts of the coded values ("" for an empty code or one
    // outside the list). Lists: BASE, FUNDO, FOLHA, SEGURADO, CONTRIBUICAO,
    // DEDUCAO, APORTE.
    static QString TextoLista(const QString& lista, const QString& codigo);
    // "Janeiro" .. "Dezembro"; 13 is the thirteenth salary's competence.
    static QString NomeMes(const QString& mes);
};
