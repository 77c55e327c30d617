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
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"

#include <QDate>
#include <memory>

namespace EMP_2019_ {

using CamposCds::campo;

// The CPF of CdsAux's current row's officer: the first of the unit's
// officers over the commitment's date (none found: Completar_Empenho's,
// empty, its error logged).
QString primeiroOrdenador(TModuloGerador& dm, const EmpenhosMes::TConsultas& consultas, const EmpenhosMes::TEmpenho& e)
{
    const QDate data = dm.CdsAux.FieldByName(QStringLiteral("DTEMPENHO")).AsDate();
    for (const EmpenhosMes::TOrdenador& o : consultas.ordenadores)
        if (o.inicio <= data && data <= o.fim && o.codlo == e.unidadeCompleta)
            return Somente_Numeros(o.cpf);
    return e.cpf;
}

// The unit responsible for CdsAux's current row's process of kind 2 or 3
// that has none, by the exercise of its homologation however far back.
void unidadeResponsavel(TModuloGerador& dm, const EmpenhosMes::TConsultas& consultas, EmpenhosMes::TEmpenho& e,
                        TModuloGerador::TUnidadesExercicios& anteriores)
{
    if (consultas.semLicitacao || (e.licitacao != QLatin1String("2") && e.licitacao != QLatin1String("3")))
        return;
    const QString unidade = campo(dm.CdsAux, "UNIDRESP");
    if (!unidade.isEmpty())
        return;
    e.unidResp = dm.Unidade_Resplic_Qualquer_Ano(unidade, campo(dm.CdsAux, "EXERCICIOHOMOLOGACAO"), &anteriores);
}

EmpenhosMes::TAno ano(TdmGera2019& dm)
{
    EmpenhosMes::TAno a;
    EmpenhosMes::Ano_Assinatura(dm, a, [&dm](const QString& codif) { dm.Adicionar_Fornecedor_Remessa(codif); });
    EmpenhosMes::Licitacao_Pelo_Inicio(a);
    return a;
}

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
    auto anteriores = std::make_shared<TModuloGerador::TUnidadesExercicios>();
    // The rules are read at each commitment, from the year's own TAno.
    a.empenho = [&dm, &a, resolverRPPS, anteriores](const EmpenhosMes::TConsultas& consultas) {
        EmpenhosMes::TEmpenho e = EmpenhosMes::Ler_Empenho(dm, resolverRPPS, a.regras);
        EmpenhosMes::Completar_Empenho(dm, consultas, e, a.regras);
        e.cpf = primeiroOrdenador(dm, consultas, e);
        unidadeResponsavel(dm, consultas, e, *anteriores);
        return e;
    };
    EmpenhosMes::Gerar(dm, a);
}

} // namespace EMP_2019_
