// 5.30 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep.
// Records: registro10 (the month's data), registro11 (a corrective
// measure), registro20 (the credit operations), registros30e40 (a
// publication of the RREO or the RGF).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

namespace DCLRF_ {

using CamposCds::campo;

QString arredondado(TClientDataSet& cds, const char* nome)
{
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 2);
}

QString caminho(const char* documento)
{
    return Retorna_Caminho(QStringLiteral("D")) + QString::fromLatin1(documento);
}

// The document's rows, or false when the store has no such document.
bool carrega(TClientDataSet& cds, const char* documento)
{
    if (!DM || !DM->XML_DB_EXISTE(caminho(documento), false))
        return false;
    DM->LOAD_XML_DB(cds, caminho(documento), false);
    return cds.Active();
}

// The rows of the month, by a filter on the document's month column.
void doMes(TClientDataSet& cds, const char* coluna, const QString& mes)
{
    cds.setFilter(QString::fromLatin1(coluna) + QStringLiteral(" = '") + mes + QStringLiteral("'"));
    cds.setFiltered(true);
    cds.First();
}

QString seVerdade(bool condicao, const QString& texto)
{
    return condicao ? texto : QString();
}

// The month's data of `dados`; `meta` only in the bimester's months.
void registro10(TdmGERA2026& dm, TClientDataSet& dados, const QString& meta)
{
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                    + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                    + Formata_Campo(QStringLiteral("ST"), 4000, campo(dados, "medidasCorretivas"));
    for (const char* v : {"dotIniContr", "dotAtuContr", "empContr", "dotIniInst", "dotAtuInst", "empInst", "liqContr",
                          "liqInst", "RPNPContr", "RPNPInst", "aproprDeposJudic", "ajustesRPPS", "vlVariacaoDC",
                          "outrosAjustes"})
        linha += Formata_Campo(QStringLiteral("VL"), 14, arredondado(dados, v));
    linha += Formata_Campo(QStringLiteral("ST"), 1, meta);
    dm.Gravar_Linha(linha, true);
}

// A measure of `medidas`: only "other" (99) is described.
void registro11(TdmGERA2026& dm, TClientDataSet& medidas)
{
    const QString medida = campo(medidas, "medida");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 2, medida)
                        + Formata_Campo(QStringLiteral("ST"), 4000,
                                        seVerdade(medida == QLatin1String("99"), campo(medidas, "descrMedida"))),
                    true);
}

// The questionnaire of `operacoes`: its details only under a "yes".
void registro20(TdmGERA2026& dm, TClientDataSet& operacoes)
{
    const QString contratou = campo(operacoes, "contOpCredito");
    const QString vedadas = campo(operacoes, "opCredVedadas");
    const bool sim = contratou.trimmed() == QLatin1String("1");
    const bool vedadasSim = vedadas.trimmed() == QLatin1String("1");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("IN"), 1, contratou)
                        + Formata_Campo(QStringLiteral("ST"), 3, seVerdade(sim, campo(operacoes, "institFinanc")))
                        + Formata_Campo(QStringLiteral("ST"), 1000, seVerdade(sim, campo(operacoes, "descricao")))
                        + Formata_Campo(QStringLiteral("IN"), 1, vedadas)
                        + Formata_Campo(QStringLiteral("ST"), 1, seVerdade(vedadasSim, campo(operacoes, "captacaoAntec")))
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        seVerdade(vedadasSim, campo(operacoes, "recebimentoAntec")))
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        seVerdade(vedadasSim, campo(operacoes, "assuncaoDireta")))
                        + Formata_Campo(QStringLiteral("ST"), 1, seVerdade(vedadasSim, campo(operacoes, "assuncaoObrig"))),
                    true);
}

// The publication of `publicacoes`, 30 for the RREO and 40 for the RGF,
// the checks of both logged as 30; false when it is neither report.
bool registros30e40(TdmGERA2026& dm, TClientDataSet& publicacoes)
{
    const bool publicado = campo(publicacoes, "publicado").trimmed() == QLatin1String("1");
    const QString data = campo(publicacoes, "DataPub");
    const QString local = campo(publicacoes, "LocalPub");
    const QString periodo = campo(publicacoes, "PeriodoReferencia");
    const QString exercicio = campo(publicacoes, "exercReferencia");
    const QString link = campo(publicacoes, "link");
    const bool semData = Data_Vazia(data);
    if (publicado) {
        const QString descricao = QStringLiteral("NÃO INFORMADO. CÓD. ERRO SICOM: 132.");
        const QString resolver = QStringLiteral(
            "INFORMAR EM VELDRA >> DADOS LRF >> PUBLICAÇÃO LRF (PARA TODOS REGISTROS ONDE O CAMPO "
            "\"PUBLICADO?\" FOR IGUAL A \"1-SIM\")");
        const auto falta = [&](bool vazio, const char* oque) {
            if (vazio)
                dm.Gravar_Log({QStringLiteral("(30) ") + QString::fromUtf8(oque)
                                   + QStringLiteral(" DA PUBLICAÇÃO DO RREO/RGF DA LRF."),
                               descricao, resolver, false});
        };
        falta(semData, "DATA");
        falta(local.trimmed().isEmpty(), "LOCAL");
        falta(periodo.trimmed().isEmpty(), "PERÍODO DE REFERÊNCIA");
        falta(exercicio.trimmed().isEmpty(), "EXERCÍCIO DE REFERÊNCIA");
        falta(link.isEmpty(), "LINK");
    }
    const QString relatorio = campo(publicacoes, "TipoRel").trimmed();
    const char* registro = relatorio == QLatin1String("RREO")  ? "30"
                           : relatorio == QLatin1String("RGF") ? "40"
                                                               : nullptr;
    if (!registro)
        return false;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(registro))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(publicacoes, "publicado"))
                        + Formata_Campo(QStringLiteral("DS"), 8, seVerdade(publicado && !semData, data))
                        + Formata_Campo(QStringLiteral("ST"), 1000, seVerdade(publicado, local))
                        + Formata_Campo(QStringLiteral("ST"), 1, seVerdade(publicado, periodo))
                        + Formata_Campo(QStringLiteral("ST"), 4, seVerdade(publicado, exercicio))
                        + Formata_Campo(QStringLiteral("ST"), 200, seVerdade(publicado, link)),
                    true);
    return true;
}

} // namespace DCLRF_

void TdmGERA2026::GeraAM_DCLRF()
{
    using DCLRF_::campo;
    using DCLRF_::seVerdade;
    if (!Abrir_Arquivo(QStringLiteral("5.30 DCLRF - Dados Complementares à LRF")))
        return;
    Contador = 0;
    const bool camara = tipoOrgao == QLatin1String("01");
    const bool prefeitura = tipoOrgao == QLatin1String("02");
    // The month is two digits, never outside input: safe in the filter text.
    const QString mes = mesAtu.left(2);

    if (prefeitura) {
        // Record 10, then its corrective measures when the goal was not met.
        TClientDataSet dados;
        if (DCLRF_::carrega(dados, "DADOSLRF.XML")) {
            DCLRF_::doMes(dados, "mesReferencia", mes);
            if (dados.Eof()) {
                Gravar_Log({QStringLiteral("(10) DADOS COMPLEMENTARES À LRF"), QStringLiteral("NÃO INFORMADO."),
                            QStringLiteral("INFORMAR EM MÓDULO VELDRA >> DADOS LRF >> DADOS COMPLEMENTARES"), false});
            } else {
                const bool bimestre = QStringLiteral("02, 04, 06, 08, 10, 12").contains(mes);
                const QString meta = seVerdade(bimestre, campo(dados, "metaCumprida"));
                DCLRF_::registro10(*this, dados, meta);
                ++Contador;
                TClientDataSet medidas;
                if (meta == QLatin1String("2") && DCLRF_::carrega(medidas, "DADOSLRF_MEDIDAS.XML")) {
                    DCLRF_::doMes(medidas, "mesReferencia", mes);
                    for (; !medidas.Eof(); medidas.Next()) {
                        DCLRF_::registro11(*this, medidas);
                        ++Contador;
                        Atualizar_Progresso(tela.progParcial, -99, -99, true);
                        Processar_Mensagens();
                    }
                }
            }
        }

        // Record 20: the credit-operation questionnaire, once a year.
        TClientDataSet operacoes;
        if (mes == QLatin1String("12") && DCLRF_::carrega(operacoes, "OPERCRED_LRF.XML") && !operacoes.IsEmpty()) {
            operacoes.First();
            DCLRF_::registro20(*this, operacoes);
            ++Contador;
        }
    }

    if (prefeitura || camara) {
        // Records 30 (RREO) and 40 (RGF): the month's publications.
        TClientDataSet publicacoes;
        bool algumaDoMes = false;
        if (DCLRF_::carrega(publicacoes, "PUBLICLRF.XML")) {
            DCLRF_::doMes(publicacoes, "mesGeracao", mes);
            Atualizar_Progresso(tela.progParcial, -99, publicacoes.RecordCount(), false);
            for (; !publicacoes.Eof(); publicacoes.Next()) {
                algumaDoMes = true;
                if (DCLRF_::registros30e40(*this, publicacoes))
                    ++Contador;
                Atualizar_Progresso(tela.progParcial, -99, -99, true);
                Processar_Mensagens();
            }
        }
        if (!algumaDoMes)
            Gravar_Log({QStringLiteral("(30) PUBLICAÇÃO LRF"), QStringLiteral("NÃO INFORMADO."),
                        QStringLiteral("INFORMAR EM MÓDULO VELDRA >> DADOS LRF >> PUBLICAÇÃO LRF"), false});
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Limpar_Filtros();
    Fechar_Arquivo();
}
