// 4.15 JULGLIC: the judgement of the month's ratified processes: the final
// price of every winning item (10), the discounts (20), the layout's record
// 30 of an entity of code 0 and the judgement of each process (40).
// Unlike 2020: no record 50 (the global prices of works), so every winning
// line is in record 10, works by the lowest global price included; a
// winning line is one of a unit price (not of a quantity); a supplier
// without a document type of CNPJ or CPF is sent as type 3 under its code,
// so no line lacks its type; an adhesion to another body's registration of
// a competitive kind is in the month too; the body and unit of a process
// ratified in an earlier exercise come from that exercise's database
// however far back it lies.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"
#include "generators/common/arquivos/AM/JULGLIC/Julgamento12.h"
#include "generators/common/arquivos/AM/JULGLIC/JulgamentoProcesso12.h"

namespace JULGLIC_2019_ {

QString Condicoes()
{
    return Escritores::Competitivas_Do_Mes12();
}

QString Itens(const QString& juncoes)
{
    return Escritores::Itens_Licitacao12(juncoes, Condicoes());
}

QString Colunas(const char* codItem, bool soSemLote, const char* codif)
{
    return Escritores::Colunas_Licitacao12(codItem, soSemLote, codif);
}

// The layout's record 30 of empty values, one per entity of code 0.
void Registros30(TModuloGerador& dm)
{
    Homologados::Registros30_Vazios(dm, Homologados::Vazio30_12());
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = Escritores::Tabelas_AM_JULGLIC_Processo12();
    r.insert(r.begin() + 2, Descrever(QStringLiteral("JULGLIC"), QStringLiteral("30"), Homologados::Vazio30_12()));
    return r;
}

void GeraAM_JULGLIC(TModuloGerador& dm)
{
    Escritores::GeraAM_JULGLIC_Processo12(dm, &Condicoes, &Registros30);
}

} // namespace JULGLIC_2019_
