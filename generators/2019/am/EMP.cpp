// 4.25 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month
// (30), through the shared walk, in the fields 2020 sends.
// Unlike 2020: no kind of its own (4) for a price registration joined as
// carona; the first officer of the unit over the commitment's date signs it,
// not the last; the unit responsible for a process homologated in an
// earlier exercise is read from that exercise's database however far back
// (the entity's own only when that database does not open, none when it
// holds no unit of the entity); the pension fund's advice names this module
// as 2019 calls it.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace EMP_2019_ {

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    EmpenhosMes::Ano_Assinatura(a);
    EmpenhosMes::Licitacao_Pelo_Inicio(a);
    return a;
}

EmpenhosMes::TAno ano(TdmGera2019& dm)
{
    EmpenhosMes::TAno a = valores();
    EmpenhosMes::Ganchos_Assinatura(dm, a, [&dm](const QString& codif) { dm.Adicionar_Fornecedor_Remessa(codif); });
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(EmpenhosMes::Tabelas_Assinatura());
}

void GeraAM_EMP(TModuloGerador& modulo)
{
    TdmGera2019& dm = dynamic_cast<TdmGera2019&>(modulo);
    EmpenhosMes::TAno a = ano(dm);
    const QString resolverRPPS = QStringLiteral(
        "Informar em: Contas > Despesa > Empenho > Aba GAV-RO. Outra opção é em: Módulo VORDEL > Contas > Empenhos RPPS");
    EmpenhosMes::Ler_Com_Primeiro_Ordenador(dm, a, resolverRPPS);
    EmpenhosMes::Gerar(dm, a);
}

} // namespace EMP_2019_
