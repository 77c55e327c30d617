// 4.24 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), and the reinforcements of the month (20),
// through the shared walk.
// Unlike 2019: no late links (record 30); a commitment's contract is "1"
// whenever it has one that is no price registration, whatever its signing
// date, else "2", and the same for an agreement and a congener agreement by
// their kind alone; a commitment without contract still sends its
// amendment term; the pension fund's advice names this module as 2018
// calls it.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace EMP_2018_ {

// The 2019 tables without the late links.
const EmpenhosMes::TTabelas& tabelas()
{
    static const EmpenhosMes::TTabelas t = [] {
        EmpenhosMes::TTabelas r = EmpenhosMes::Tabelas_Assinatura();
        r.registro30.clear();
        return r;
    }();
    return t;
}

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    EmpenhosMes::Ano_Assinatura(a);
    EmpenhosMes::Licitacao_Pelo_Inicio(a);
    a.tabelas = tabelas();
    a.despContrato10 = QStringLiteral("CASE WHEN c.codigo IS NULL OR TRIM(c.codigo) = '' OR c.ataregpreco = 'S' "
                                      "THEN '2' ELSE '1' END");
    a.despConvenio10 = QStringLiteral("CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN '1' ELSE '2' END");
    a.despConge10 = QStringLiteral("CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN '1' ELSE '2' END");
    return a;
}

EmpenhosMes::TAno ano(TdmGera2018& dm)
{
    EmpenhosMes::TAno a = valores();
    EmpenhosMes::Ganchos_Assinatura(dm, a, [&dm](const QString& codif) { dm.Adicionar_Fornecedor_Remessa(codif); });
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

void GeraAM_EMP(TModuloGerador& modulo)
{
    TdmGera2018& dm = dynamic_cast<TdmGera2018&>(modulo);
    EmpenhosMes::TAno a = ano(dm);
    const QString resolverRPPS = QStringLiteral(
        "Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo GAVRO > Contas > Empenhos RPPS");
    // A commitment without contract still sends the term it was read with.
    EmpenhosMes::Ler_Com_Primeiro_Ordenador(dm, a, resolverRPPS,
                                            [](EmpenhosMes::TEmpenho& e, const EmpenhosMes::TEmpenho& lido) {
                                                if (e.despContrato == QLatin1String("2"))
                                                    e.termo = lido.termo;
                                            });
    EmpenhosMes::Gerar(dm, a);
}

} // namespace EMP_2018_
