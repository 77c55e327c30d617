// 4.25 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Unlike 2022: the process number has 12 characters; a reinforcement whose
// amount rounds to zero cents is logged; a contract's unit in record 10 is
// its managing unit's court code, else that unit's organ and unit, else the
// managing local code; the pension fund's advice names the module as this
// suite calls it.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace EMP_2021_ {

using CamposCds::campo;

// The year's values and query parts, which the writer and its row read.
EmpenhosMes::TAno valores()
{
    EmpenhosMes::TAno a;
    EmpenhosMes::Ano_Assinatura(a);
    EmpenhosMes::Processo_Por_Modalidade(a);
    return a;
}

EmpenhosMes::TAno ano(TdmGera2021& dm)
{
    EmpenhosMes::TAno a = valores();
    EmpenhosMes::Ganchos_Assinatura(dm, a, [&dm](const QString& codif) { dm.Adicionar_Fornecedor_Remessa(codif); });
    // A reinforcement of a fraction of a cent goes out as zero: the court
    // refuses it, so the user is told.
    a.reforco = [&dm] {
        if (dm.CdsAux3.FieldByName(QStringLiteral("VLREFORCO")).AsBCD().rescaled(2).isZero())
            dm.Gravar_Log({QStringLiteral("EMPENHO Nº: ") + campo(dm.CdsAux3, "NROEMPENHO3"),
                           QStringLiteral("COM VALOR ZERO."),
                           QStringLiteral("VERIFICAR EM: MÓDULO CONTAS - DESPESA - EMPENHO."), false});
    };
    return a;
}

std::vector<TRegraLida> Regras() { return EmpenhosMes::Regras(valores()); }

std::vector<TTabelaRegistro> Tabelas()
{
    return EmpenhosMes::Descrever(EmpenhosMes::Tabelas_Assinatura());
}

} // namespace EMP_2021_

void TdmGera2021::GeraAM_EMP()
{
    EmpenhosMes::TAno ano = EMP_2021_::ano(*this);
    EmpenhosMes::Ler_E_Completar(*this, ano,
                                 QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é "
                                                "em: Módulo GAVRO > Contas > Empenhos RPPS"));
    EmpenhosMes::Gerar(*this, ano);
}
