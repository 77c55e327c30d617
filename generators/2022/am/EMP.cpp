// 5.26 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2023: record 10 ends with the pension fund's commitment type and
// keeps the description's punctuation; the sources of records 11 and 20 have
// three characters and no CO code; the organ responsible for the
// procurement is always empty; the article 24 warning takes any "I" in the
// article's text; no check of the budget lines' classification runs before
// the file; the pension fund's advice names the module as the suite calls it;
// record 10's rows are grouped by the written columns and the agreement only,
// so a commitment's rows of two creditors add up in one record 10.
// The shared tables of the older years (Tabelas_Assinatura), record 10's
// process number in 16 characters.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace EMP_2022_ {

using CamposCds::campo;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EmpenhosMes::TTabelas& tabelas()
{
    static const EmpenhosMes::TTabelas t = [] {
        EmpenhosMes::TTabelas r = EmpenhosMes::Tabelas_Assinatura();
        r.registro10 = Com_Tamanho(r.registro10, "NroProcessoLicitatorio", 16);
        return r;
    }();
    return t;
}

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    a.regras = {
        .especificacao = 500,
        .inicioTermo = 4,
        .tamanhoTermo = 2,
        .semLicitacao = QStringLiteral("1"),
        .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
        .semSinais = false,
        .incisoPorLetra = true,
        .verificarFuncional = false,
    };
    a.tabelas = tabelas();
    EmpenhosMes::Contrato_Por_Assinatura(a);
    EmpenhosMes::Processo_Por_Modalidade(a);
    return a;
}

EmpenhosMes::TAno ano(TdmGera2022& dm)
{
    EmpenhosMes::TAno a = valores();
    EmpenhosMes::Avisar_Contrato_Sem_Assinatura(dm, a);
    // A creditor of the commitment is also a person of the package.
    a.credor = [&dm] { dm.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux2, "CODIF")); };
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

} // namespace EMP_2022_

void TdmGera2022::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2022_::ano(*this);
    EmpenhosMes::Ler_E_Completar(*this, ano,
                                 QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é "
                                                "em: Módulo VORNAL > Contas > Empenhos RPPS"));
    EmpenhosMes::Gerar(*this, ano);
}
