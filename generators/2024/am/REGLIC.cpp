// 5.11 REGLIC: the municipal decrees that regulate procurement dated in the
// month (10). Unlike 2025: no pre-checks, only ratified processes and never
// an adhesion, no record 30 and no document.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/EDITAL/REGLIC/LegislacaoLicitacao.h"

void TdmGERA2024::GeraAM_REGLIC()
{
    if (!Abrir_Arquivo())
        return;
    if (!FazPrefeitura) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    Contador = 0;
    Abrir_Consulta(LegislacaoLicitacao::SQL_Decretos(
                       QStringLiteral(" CL.COMP = '3' AND COALESCE(CL.CARONA, 'N') <> 'S' ")),
                   CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))},
                    {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        LegislacaoLicitacao::Gravar_Decreto(*this);
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
