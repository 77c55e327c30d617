// 4.42 IDERP: in December, the exercise's commitments inscribed as payables
// (10) with their sources (11), over the shared steps, and the cash of each
// inscribed source with its refundable amounts (20); other months "99;".
// Unlike 2019: record 20 only for the sources the inscribed rows carry, its
// available cash 0,00 when negative; a chamber without the inscription's
// configuration is told so too.
#include "generators/2018/Registros2018.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

namespace IDERP_2018_ {

// The shared steps tell a missing configuration but for a chamber.
void Configuracao_Da_Camara(TModuloGerador& dm)
{
    const QString nome = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_IDERP.XML");
    if (dm.tipoOrgao == QLatin1String("01") && !(DM && DM->XML_DB_EXISTE(nome, false)))
        dm.Gravar_Log({QStringLiteral("INSCRIÇÃO DE RESTOS A PAGAR"),
                       QStringLiteral("CONFIGURE A INSCRIÇÃO DOS RESTOS A PAGAR!"),
                       QStringLiteral("MÓDULO GERADOR > CONTAS > RESTOS A PAGAR > ABA \"INSCRIÇÃO DE RESTOS A "
                                      "PAGAR(ARQUIVO IDERP)\"."),
                       false});
}

void GeraAM_IDERP(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.mesAtu == QLatin1String("12")) {
        Configuracao_Da_Camara(dm);
        const QSet<QString> inscritas = Escritores::Registros10e11_IDERP_Fonte_Tres(dm);
        // Record 20 goes only with an inscribed source: without one the
        // cash, the month's longest read, is not read at all.
        if (!inscritas.isEmpty())
            Escritores::Abrir_Caixa_IDERP_Detalhes(dm);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, inscritas.isEmpty() ? 0 : dm.CdsAux2.RecordCount(), false);
        for (; !inscritas.isEmpty() && !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            if (inscritas.contains(dm.CdsAux2.FieldByName(QStringLiteral("CODFONTRECURSOS")).AsString())) {
                ++dm.Contador;
                Escritores::Registro20_IDERP_Fonte_Tres(dm, {"VLCAIXABRUTA", "VLRSPEXERCICIOSANTERIORES",
                                                             "VLRESTITUIVEISRECOLHER", "VLRESTITUIVEISATIVOFINANCEIRO",
                                                             "VLSALDODISPCAIXAPOSITIVO"});
            }
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        }
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IDERP_2018_
