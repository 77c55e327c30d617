// 5.37 CONSID: the user's considerations on the files of this monthly
// package, as the considerations window keeps them (GAVRO_CONSID.XML). The
// other packages' CONSID files share the reading of the document.
#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/TDM.h"
#include "generators/common/CamposCds.h"

void TdmGERA2026::Gravar_Consideracoes(const QString& titulo, const std::function<bool(TClientDataSet&)>& doPacote,
                                       const std::function<QString(TClientDataSet&)>& linha,
                                       const std::function<void()>& preparar)
{
    if (!Abrir_Arquivo(titulo))
        return;
    Contador = 0;
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_CONSID.XML");
    TClientDataSet consid;
    if (DM->XML_DB_EXISTE(documento, false))
        DM->LOAD_XML_DB(consid, documento, false);
    if (consid.Active()) {
        if (preparar)
            preparar();
        int total = 0;
        for (consid.First(); !consid.Eof(); consid.Next())
            total += doPacote(consid) ? 1 : 0;
        Atualizar_Progresso(tela.progParcial, -99, total, false);
        for (consid.First(); !consid.Eof(); consid.Next()) {
            if (!doPacote(consid))
                continue;
            const QString texto = linha(consid);
            if (!texto.isEmpty()) {
                Gravar_Linha(texto, true);
                ++Contador;
            }
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
            Processar_Mensagens();
        }
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

void TdmGERA2026::GeraAM_CONSID()
{
    using CamposCds::campo;
    Gravar_Consideracoes(
        QStringLiteral("5.37 CONSID – Considerações"),
        // The considerations of other submissions and of other packages
        // (planning, trial balance ...) stay out.
        [this](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == AnoAtu && campo(consid, "MES_REMESSA") == mesAtu
                   && campo(consid, "MODULO") == QLatin1String("AM");
        },
        [](TClientDataSet& consid) {
            const QString arquivo = campo(consid, "ARQUIVO");
            // The planning files are yearly: their considerations have no month.
            const QString mes = arquivo.trimmed().startsWith(QLatin1String("IP_")) ? QString()
                                                                                   : campo(consid, "MES_CONSID");
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, arquivo)
                   + Formata_Campo(QStringLiteral("IN"), 4, campo(consid, "ANO_CONSID"))
                   + Formata_Campo(QStringLiteral("ST"), 2, mes)
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        });
}
