#pragma once
// The contracts file's record 10 of 37 fields, its record 13 and the terms
// that follow (20 to 40, with their readjustment) as the writers that take
// them alike write them, each year's own reading of them in TRegras; the
// helpers they share with the other layouts are Contratos.h's.
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/perfil/TRegraLida.h"

#include <functional>
#include <vector>

namespace Contratos {

// The shared readings a year may replace with its own step (TRegras):
// record 20's term number, the digits of the term's part before "/" as a
// whole number (false when it has none); record 10's origin
// (contDecLicitacao) of CdsAux's current row, the process's EXECUCAO_OBRA
// trimmed ("99" follows when it says none); record 21 of CdsAux5's current
// item, of the amendment numbered `seq` and the contract's nature.
bool Numero_Termo_Por_Digitos(const QString& termo, QString& numero);
QString Origem_Pela_Execucao(TClientDataSet& cds);
void Gravar_Item_Aditado(TModuloGerador& dm, const QString& seq, int natureza);

// What a year's contracts file does its own way in the records it shares.
struct TRegras {
    // The fields of records 10, 20, 30 and 40.
    TTabelaCampos<TContrato10> registro10{};
    TTabelaCampos<TRepresentante13> registro13{};
    TTabelaCampos<TTermo20> registro20{};
    TTabelaCampos<TTermo30> registro30{};
    TTabelaCampos<TTermo40> registro40{};
    // Record 20's term number of a term not blank, false when it cannot be
    // read.
    bool (*numeroTermo20)(const QString& termo, QString& numero) = &Numero_Termo_Por_Digitos;
    // Record 10: what its log captions begin with.
    TTextoAno prefixo10 = QStringLiteral("(10) - ");
    QString (*origem10)(TClientDataSet& cds) = &Origem_Pela_Execucao;
    void (*registro21)(TModuloGerador& dm, const QString& seq, int natureza) = &Gravar_Item_Aditado;
};
// The rules `regras` binds, for the rule ledger (its field tables are the
// rows' tables).
std::vector<TRegraLida> Regras(const TRegras& regras);

// Record 10 of CdsAux's current row, its checks in the court's order.
TContrato Gravar_Contrato(TModuloGerador& dm, const QSet<QString>& pequenaCompra, const TRegras& regras);
// Record 13 of CdsAux3's current row, its representative's document checked
// (Documento_Representante).
void Gravar_Representante(TModuloGerador& dm, const TContrato& c, const TRegras& regras);
// Records 20 and 21, then 30, then 40, each counted but 21; `itemAditado`
// hears the product of each record 21.
void Gravar_Termos(TModuloGerador& dm, const TRegras& regras,
                   const std::function<void(const QString& cadpro)>& itemAditado = {});

} // namespace Contratos
