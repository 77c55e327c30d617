#pragma once
// What the tenders' summary of the procurement-notice package writes alike
// in the years that share it, around its record 10: the works (record 11)
// and address (record 12) selections, their first fields and the advice of
// a works check.
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace ObrasLicitacao {

// The process and its tender: CADLIC CL joined to CADLICITACAO C.
extern const char* const kProcesso;
// The tenders of the entity with a notice publication in the month
// (:EMPRESA, :INICIO, :FIM), from WHERE.
QString Processos_Do_Mes(bool apenasObras);
// The batch records 11 and 12 carry, as the year's layout takes it: the
// column NROLOTE of the works selection, which joins the process's items
// CP and the items' batches LT, and what the address selection joins to
// the process for that column.
struct TLote {
    const char* coluna;
    const char* juncaoEnderecos;
};
// The batch of a process priced globally: of its batches, else of the work.
extern const TLote kLotePrecoGlobal;
// Record 11's works, one row per work, batch and budget function.
QString Obras(bool apenasObras, const TLote& lote = kLotePrecoGlobal);
// Record 12's addresses: the work's own location (in the client's city)
// when `adicionais` is false, else its further ones; coordinates as stored.
QString Enderecos(bool apenasObras, bool adicionais, const TLote& lote = kLotePrecoGlobal);
// The advice of a works field: the works register's tab and field.
QString Campo_Obra(const char* aba, const char* nome);

// The rows of `cds` whose `chave` column is `valor`, in the selection's order.
template <class F>
void Linhas(TClientDataSet& cds, const char* chave, const QString& valor, F porLinha)
{
    for (cds.First(); !cds.Eof(); cds.Next())
        if (CamposCds::campo(cds, chave).trimmed() == valor.trimmed())
            porLinha();
}

// One process's record 10 values that its records 11 and 12 repeat.
struct TProcesso {
    QString numlic, orgao, unidade, exercicio, numero, processoKwim, qtdLotes;
};

QString F(const char* codigo, int largura, const QString& valor);
// The first six fields of a record `tipo` of process `p` on `cds`'s row.
QString Inicio(const char* tipo, const TProcesso& p, TClientDataSet& cds);
// The batch of records 11 and 12: none for a process of a single one.
QString Lote(TClientDataSet& cds, const TProcesso& p);

} // namespace ObrasLicitacao
