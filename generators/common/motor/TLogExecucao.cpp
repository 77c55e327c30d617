/*
 * Gravar_Log turns one violation into a row of CdsLog, unless logging is muted or its key is
 * already in m_chaves, and keeps the error counters, the screen label and the list of files in
 * step. NomeARQ and SeqLINHA must be current before the call, since the row and the key take the
 * file and line from them. Reiniciar_Contadores resets the counters and the screen, Recriar the
 * rows and the keys; neither does the other's part. filtraCdsLOG narrows the rows in view.
 */
#include "generators/common/motor/TLogExecucao.h"

#include "platform/os/Relogio.h"

namespace TLogExecucao_ {
// These words are stored in STATUS and repeated as literals in filtraCdsLOG; changing one side
// alone would make its filter match nothing.
const QString kErro = QStringLiteral("ERRO");
const QString kAdvertencia = QStringLiteral("ADVERTENCIA");

// A text constant of the filter language: the quote inside doubled.
QString constante(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
} // namespace TLogExecucao_

TLogExecucao::TLogExecucao(const TPerfilAno& perfil, TPonteTela& ponte) : m_perfil(perfil), m_ponte(ponte)
{
    CdsLog.setName(QStringLiteral("CdsLog"));
    definirCampos();
    CdsLog.OnCalcFields = [this](TDataSet& ds) {
        // Built from the stored columns, already cut to their widths, then cut again to the 1024
        // characters the field is declared with.
        ds.FieldByName(QStringLiteral("DESCR_DETALHADA"))
            .setAsString((ds.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" --> ")
                          + ds.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString() + QStringLiteral(" --> ")
                          + ds.FieldByName(QStringLiteral("DESCRICAO")).AsString() + m_perfil.logSeparadorDetalhe
                          + ds.FieldByName(QStringLiteral("RESOLVER")).AsString())
                             .left(1024));
    };
    // A row is filled field by field and posted at once: its detailed
    // description is made once, on posting, not again for every field.
    CdsLog.setAutoCalcFields(false);
    CdsLog.CreateDataSet();
}

void TLogExecucao::definirCampos()
{
    CdsLog.AddField(QStringLiteral("STATUS"), TFieldType::ftFixedChar, kLarguraStatus);
    CdsLog.AddField(QStringLiteral("ARQUIVO"), TFieldType::ftFixedChar, kLarguraArquivo);
    CdsLog.AddField(QStringLiteral("TIPOARQUIVO"), TFieldType::ftFixedChar, kLarguraTipoArquivo);
    CdsLog.AddField(QStringLiteral("REGISTRO"), TFieldType::ftInteger);
    CdsLog.AddField(QStringLiteral("DESCRICAO"), TFieldType::ftFixedChar, kLarguraTexto);
    CdsLog.AddField(QStringLiteral("RESOLVER"), TFieldType::ftFixedChar, kLarguraTexto);
    CdsLog.AddField(QStringLiteral("DATA"), TFieldType::ftDate);
    CdsLog.AddField(QStringLiteral("HORA"), TFieldType::ftTime);
    CdsLog.AddField(QStringLiteral("DESCR_DETALHADA"), TFieldType::ftString, 1024, TFieldKind::fkCalculated);
}

QString TLogExecucao::chave(const TLinhaLog& linha) const
{
    // Unit separators cannot occur in the texts, so no two keys run together.
    QString k = NomeARQ + QChar(0x1f) + linha.campo + QChar(0x1f) + linha.descricao + QChar(0x1f) + linha.resolver;
    if (m_perfil.logChaveComLinha)
        k += QChar(0x1f) + QString::number(SeqLINHA);
    return k;
}

void TLogExecucao::Gravar_Log(const TLinhaLog& linha)
{
    // A muted call leaves before its key is stored, so the same violation can still be logged
    // later.
    if (atualizaSaldos || (m_perfil.logMudoPorPara && Para == 1))
        return;
    m_ponte.Processar_Mensagens();
    const QString k = chave(linha);
    if (m_chaves.contains(k))
        return;
    if (linha.advertencia) {
        TipoERRO = TLogExecucao_::kAdvertencia;
    } else {
        ++ErrosGeral;
        ++QtdErros;
        TipoERRO = TLogExecucao_::kErro;
        m_ponte.Tela_Label(QStringLiteral("TEXTO"), m_ponte.tela.lblErros,
                           QString::number(ErrosGeral)
                               + (ErrosGeral == 1 ? QStringLiteral(" Erro Encontrado.")
                                                  : QStringLiteral(" Erros Encontrados.")));
    }
    // Warnings list their file too. Once the list holds logMaxArquivos names, a new file is left
    // out of it and of the combo, but its rows are still logged.
    if (!ErrosTabelas.contains(NomeARQ) && ErrosTabelas.size() < m_perfil.logMaxArquivos) {
        ErrosTabelas << NomeARQ;
        QVariant nada;
        m_ponte.Tela_Combo(QStringLiteral("INSERIR_ITEM"), m_ponte.tela.comboXML, nada, NomeARQ);
    }
    // The key holds the whole texts while the columns below are cut, so two messages differing
    // only past the width become two rows.
    m_chaves.insert(k);
    CdsLog.Append();
    CdsLog.FieldByName(QStringLiteral("STATUS")).setAsString(TipoERRO);
    CdsLog.FieldByName(QStringLiteral("ARQUIVO")).setAsString(NomeARQ.left(kLarguraArquivo));
    CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).setAsString(linha.campo.left(kLarguraTipoArquivo));
    CdsLog.FieldByName(QStringLiteral("DESCRICAO")).setAsString(linha.descricao.left(kLarguraTexto));
    CdsLog.FieldByName(QStringLiteral("RESOLVER")).setAsString(linha.resolver.left(kLarguraTexto));
    CdsLog.FieldByName(QStringLiteral("REGISTRO")).setAsInteger(SeqLINHA);
    // One clock reading serves both fields, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime agora = Relogio::agora();
    CdsLog.FieldByName(QStringLiteral("DATA")).setAsDate(agora.date());
    CdsLog.FieldByName(QStringLiteral("HORA")).setAsTime(agora.time());
    CdsLog.Post();
    m_ponte.Processar_Mensagens();
}

void TLogExecucao::Reiniciar_Contadores()
{
    ErrosGeral = 0;
    QtdErros = 0;
    Para = 0;
    TipoERRO.clear();
    ErrosTabelas.clear();
    m_ponte.Tela_Label(QStringLiteral("TEXTO"), m_ponte.tela.lblErros, QStringLiteral("..."));
    QVariant nada;
    m_ponte.Tela_Combo(QStringLiteral("INICIAR"), m_ponte.tela.comboXML, nada);
}

void TLogExecucao::Recriar()
{
    CdsLog.Close();
    CdsLog.setFiltered(false);
    CdsLog.setFilter(QString());
    CdsLog.FieldDefs().Clear();
    CdsLog.CreateDataSet();
    // Keys left behind would make violations of the emptied log count as repeats and keep them out
    // of the new one.
    m_chaves.clear();
}

void TLogExecucao::filtraCdsLOG(int status, const QString& arquivo)
{
    QString filtro;
    if (status == 0)
        filtro = QStringLiteral("(STATUS = 'ERRO') ");
    else if (status == 1)
        filtro = QStringLiteral("(STATUS = 'ADVERTENCIA') ");
    if (arquivo != QLatin1String("TODOS")) {
        const QString parte = QStringLiteral("(ARQUIVO = ") + TLogExecucao_::constante(arquivo) + QStringLiteral(") ");
        filtro = filtro.isEmpty() ? QLatin1Char(' ') + parte : filtro + QStringLiteral(" and ") + parte;
    }
    CdsLog.setFiltered(false);
    CdsLog.setFilter(filtro);
    CdsLog.setFiltered(true);
}

void TLogExecucao::Salvar(const QString& caminho) const
{
    CdsLog.SaveToFile(caminho, false);
}
