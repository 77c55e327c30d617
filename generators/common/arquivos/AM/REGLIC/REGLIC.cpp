// 5.11 REGLIC of the monthly package: the municipal decrees that regulate
// procurement dated in the month (10). Unlike the procurement package's:
// no pre-checks, only ratified processes and never an adhesion, no record
// 30 and no document. Only the city hall sends them.
#include "generators/common/arquivos/AM/REGLIC/REGLIC.h"
#include "generators/common/arquivos/LegislacaoLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::Gravar_Decretos_Mes(TModuloGerador& dm)
{
    dm.Contador = 0;
    dm.Abrir_Consulta(LegislacaoLicitacao::SQL_Decretos(
                          QStringLiteral(" CL.COMP = '3' AND COALESCE(CL.CARONA, 'N') <> 'S' ")),
                      dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        LegislacaoLicitacao::Gravar_Decreto(dm);
        dm.Proximo_Registro();
    }
}

void Escritores::GeraAM_REGLIC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    if (!dm.FazPrefeitura) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    Gravar_Decretos_Mes(dm);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
