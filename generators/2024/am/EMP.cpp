// 5.27 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2025: a commitment without a process is kind "1", in a field 29 of
// one character (ST 1, not TF 2); the process number only for kinds 2 to 4,
// the amendment in characters 4 and 5 of the term, 500 characters of
// description read, the fund group 704 refused in record 11 and the
// creditors kept for the persons file; the pension advice names VORTA.
// The shared tables (Tabelas_Exercicio_Contrato), record 10's
// DESPDECLICITACAO in ST 1.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

namespace EMP_2024_ {

using EmpenhosMes::TEmpenho;

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const EmpenhosMes::TTabelas& tabelas()
{
    static const EmpenhosMes::TTabelas t = [] {
        EmpenhosMes::TTabelas r = EmpenhosMes::Tabelas_Exercicio_Contrato();
        for (TCampo<EmpenhosMes::TValoresEmpenho>& c : r.registro10)
            if (QByteArrayView(c.nome) == QByteArrayView("DESPDECLICITACAO")) {
                c.tipo = u"ST";
                c.tamanho = 1;
            }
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
        .modalidadeProcesso = QStringLiteral(" - Proc. Licit. "),
        .modalidadeFim = QStringLiteral(" sem tipo de modalidade"),
        .modalidadeDescricao = QStringLiteral("Sem Modalidade da Licitação Informada"),
        // The court refuses a creditor without document.
        .avisarCredorSemDocumento = true,
    };
    a.tabelas = tabelas();
    EmpenhosMes::Agrupar_Por_Credor(a);
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

TEmpenho empenho(TdmGERA2024& dm, const EmpenhosMes::TConsultas& consultas, const EmpenhosMes::TRegras& r)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm,
        QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VORTA > "
                       "Contas > Empenhos RPPS"),
        r);
    EmpenhosMes::Completar_Empenho(dm, consultas, e, r);
    return e;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(tabelas());
}

} // namespace EMP_2024_

void TdmGERA2024::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2024_::valores();
    // The year's sources replaced group 704 by 720 and 721.
    ano.regras.fonte11 = [this](const EmpenhosMes::TEmpenho& e, const QString& fonte) {
        if (fonte.contains(QLatin1String("704")))
            Gravar_Log({QStringLiteral("EMPENHO Nº: ") + e.numeroPad + QStringLiteral(" da fonte ") + fonte
                            + QStringLiteral(", fonte grupo 704 é inválida para 2024!"),
                        QStringLiteral("FONTE GRUPO INVÁLIDA!"),
                        QStringLiteral("ALTERAR EM: MÓDULO CONTAS - DESPESA - EMPENHO. Altere o Fonte "
                                       "Grupo para 720 ou 721"),
                        false});
    };
    const EmpenhosMes::TRegras& r = ano.regras;
    ano.empenho = [this, &r](const EmpenhosMes::TConsultas& c) { return EMP_2024_::empenho(*this, c, r); };
    // A creditor of the commitment is also a person of the package.
    ano.credor = [this] { Adicionar_Fornecedor_Remessa(CamposCds::campo(CdsAux2, "CODIF")); };
    EmpenhosMes::Gerar(*this, ano);
}
