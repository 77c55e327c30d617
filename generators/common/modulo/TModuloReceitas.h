#pragma once
// The revenue files (PAREC, REC, ARC): what their records share.
#include "generators/common/modulo/TModuloIdentificacao.h"

#include <functional>

class TModuloReceitas : public TModuloIdentificacao {
public:
    explicit TModuloReceitas(const TPerfilAno& perfil) : TModuloIdentificacao(perfil) {}

    // The court's number of the contract `alias` as an SQL expression:
    // CONTRATO_XML (CONTRATONUM when it is empty) up to its first "/" unless
    // it begins with one; when that is empty, the same of CODIGO.
    static QString SQL_Numero_Contrato(const QString& alias);
    // An agreement's number, `alias` its CADCONV: the court's number, or its
    // own when that is null or blank. The registers (CONV, CONGE) and every
    // file that cites the agreement (EMP, REC, CTB) name it alike, or the
    // court finds no agreement of that number; a blank number is a rejected
    // record.
    static QString SQL_Numero_Convenio(const QString& alias);
    // The month's revenue postings of the entity, plain revenues then
    // deductions, with their deduction flag, identifier and nature:
    // collections (REC) or reversals (`correcao`, ARC), by transfer and
    // amendment or also by funding source and documents (`detalhe`);
    // `deducaoPorFicha` finds the deducted account by its ficha instead of
    // its key; without `agrupar` the postings come one per row, for an
    // outer level that sums them.
    QString SQL_Receitas_Mes(bool correcao, bool detalhe, bool deducaoPorFicha, bool agrupar) const;
    // The posting `re` of the period (:INICIO to :FIM), by its date as it is
    // and by the day it falls on: the day's range is what an index serves,
    // the date's keeps the rows to the period exactly.
    static QString SQL_Lancamento_No_Periodo();
    // Its entity and period (DataINI to DataFIM) as bound values.
    TValores Valores_Receitas_Mes() const;
    // REC's records: each revenue collected per nature (record 10, into
    // CdsAux) followed by its funding sources (record 11) among the rows of
    // `sqlFontes` (into CdsAux1, closed after): those of its deduction flag
    // and nature that `tambem` (when given) also takes, reading the two
    // current rows.
    using TFonteDaReceita = std::function<bool(TClientDataSet& receita, TClientDataSet& fonte)>;
    void Gravar_Receitas_Arrecadadas(const QString& sqlFontes, const TFonteDaReceita& tambem = {});
    // A deduction (flag "1") of the revenue records without its court code.
    void Verificar_Codigo_Deducao(const QString& deducao, const QString& ident);
    // The documents a revenue detail (record 11 or 21) must carry, and its line.
    void Verificar_Detalhe_Receita(const QString& registro, const QString& natureza, TClientDataSet& cds);
    QString Linha_Detalhe_Receita(const QString& registro, const QString& sequencia, TClientDataSet& cds,
                                  bool semSinal);
};
