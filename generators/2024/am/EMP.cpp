// 5.27 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2025: a commitment without a process is kind "1" in a one-character
// field 29, the process number only for kinds 2 to 4, the amendment in
// characters 4 and 5 of the term, 500 characters of description read, the
// fund group 704 refused in record 11 and the creditors kept for the
// persons file; the pension advice names VORTA.
// Records: registro10 (the commitment), registro12 (its creditor),
// registro30 (a late contract or agreement); the rest is EmpenhosMes.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

#include "core/Funcoes.h"

namespace EMP_2024_ {

using CamposCds::campo;
using EmpenhosMes::TEmpenho;

EmpenhosMes::TRegras regras(TdmGERA2024& dm)
{
    EmpenhosMes::TRegras r;
    r.titulo = QStringLiteral("5.27 EMP - Detalhamento dos Empenhos do Mês");
    r.especificacao = 500;
    r.inicioTermo = 4;
    r.tamanhoTermo = 2;
    r.semLicitacao = QStringLiteral("1");
    r.codigoLicitacao = QStringLiteral("ST");
    r.tamanhoLicitacao = 1;
    r.comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    r.modalidadeProcesso = QStringLiteral(" - Proc. Licit. ");
    r.modalidadeFim = QStringLiteral(" sem tipo de modalidade");
    r.modalidadeDescricao = QStringLiteral("Sem Modalidade da Licitação Informada");
    // The year's sources replaced group 704 by 720 and 721.
    r.fonte11 = [&dm](const TEmpenho& e, const QString& fonte) {
        if (fonte.contains(QLatin1String("704")))
            dm.Gravar_Log({QStringLiteral("EMPENHO Nº: ") + e.numeroPad + QStringLiteral(" da fonte ") + fonte
                               + QStringLiteral(", fonte grupo 704 é inválida para 2024!"),
                           QStringLiteral("FONTE GRUPO INVÁLIDA!"),
                           QStringLiteral("ALTERAR EM: MÓDULO CONTAS - DESPESA - EMPENHO. Altere o Fonte Grupo para "
                                          "720 ou 721"),
                           false});
    };
    return r;
}

TEmpenho registro10(TdmGERA2024& dm, const EmpenhosMes::TConsultas& consultas, const EmpenhosMes::TRegras& r)
{
    TEmpenho e = EmpenhosMes::Ler_Empenho(
        dm,
        QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: Módulo VORTA > "
                       "Contas > Empenhos RPPS"),
        r);
    EmpenhosMes::Completar_Empenho(dm, consultas, e, r);
    dm.Gravar_Linha(EmpenhosMes::Campos_Empenho(dm, e) + Formata_Campo(QStringLiteral("ST"), 8, e.dataConge)
                        + EmpenhosMes::Campos_Licitacao(e, r),
                    true);
    return e;
}

// CdsAux2's current row: a creditor of the commitment, also a person of
// the package.
void registro12(TdmGERA2024& dm, const TEmpenho& e)
{
    dm.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux2, "CODIF"));
    dm.Gravar_Linha(EmpenhosMes::Campos_Credor(dm, e), true);
}

void registro30(TdmGERA2024& dm)
{
    dm.Gravar_Linha(EmpenhosMes::Linha_Vinculo(dm), true);
}

} // namespace EMP_2024_

void TdmGERA2024::GeraAM_EMP()
{
    EmpenhosMes::TAno ano;
    ano.regras = EMP_2024_::regras(*this);
    EmpenhosMes::Agrupar_Por_Credor(ano);
    const EmpenhosMes::TRegras& r = ano.regras;
    ano.registro10 = [this, &r](const EmpenhosMes::TConsultas& c) { return EMP_2024_::registro10(*this, c, r); };
    ano.registro12 = [this](const EmpenhosMes::TEmpenho& e) { EMP_2024_::registro12(*this, e); };
    ano.registro30 = [this] { EMP_2024_::registro30(*this); };
    EmpenhosMes::Gerar(*this, ano);
}
