// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability from the education and health sources.
// Unlike 2024: the commitments of any year; the sources are the three-digit
// codes of the commitments' former sources, as the previous exercise's
// inscription lists them; record 11 has no CO; the amounts are VL 14.
// Records: registros10e11 (the payment and its funding source).
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/modulo/CamposCds.h"

#include <QSet>

namespace RPSD_2023_ {

using CamposCds::campo;

// A payment of the selection, with its court unit and number.
struct TPagamento {
    QString sequencia, orgao, unidade, unidadeOrigem, empenho, ano, data, tipo, valor, fonte;
};

// Function statics: the profile reads the tables while the program starts,
// in whatever order the files are initialised.
const TTabelaCampos<TPagamento>& registro10()
{
    static const TTabelaCampos<TPagamento> t = {
    {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
    {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::sequencia>},
    {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TPagamento::orgao>},
    {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TPagamento::unidade>},
    {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TPagamento::unidadeOrigem>},
    {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::empenho>},
    {.nome = "exercicioEmpenho", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TPagamento::ano>},
    {.nome = "dtEmpenho", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TPagamento::data>},
    {.nome = "tipoRestosPagar", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TPagamento::tipo>},
    {.nome = "vlPago", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
    };
    return t;
}

const TTabelaCampos<TPagamento>& registro11()
{
    static const TTabelaCampos<TPagamento> t = {
    {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
    {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::sequencia>},
    {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TPagamento::fonte>},
    {.nome = "vlPago", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    const QString rpsd = QStringLiteral("RPSD");
    return {Descrever(rpsd, QStringLiteral("10"), registro10()), Descrever(rpsd, QStringLiteral("11"), registro11())};
}

// The education and health sources in their three-digit form.
const QStringList kFontes = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("118"),
                             QStringLiteral("119"), QStringLiteral("201"), QStringLiteral("202"),
                             QStringLiteral("218"), QStringLiteral("219")};

// A commitment by its entity, number and date, whichever dataset holds it.
QString Empenho(TClientDataSet& cds, const char* empresa, const char* numero, const char* data)
{
    const QDateTime d = cds.FieldByName(QString::fromLatin1(data)).AsDateTime();
    return CamposCds::TLinhasPorChave::chave(
        {QString::number(cds.FieldByName(QString::fromLatin1(empresa)).AsInteger()),
         QString::number(cds.FieldByName(QString::fromLatin1(numero)).AsInteger()),
         d.date().toString(Qt::ISODate) + QLatin1Char('T') + d.time().toString(QStringLiteral("HH:mm:ss.zzz"))});
}

// The payment of CdsAux2's row: its court unit and number from the first of
// `restos`, the rows of TCE_RESTOS (in CdsAux1) of its commitment, if any.
void registros10e11(TdmGera2023& dm, std::span<const int> restos, int sequencia)
{
    ++dm.Contador;
    TPagamento p{
        .sequencia = QString::number(sequencia),
        .orgao = campo(dm.CdsAux2, "CODIGOORGAO"),
        .unidade = campo(dm.CdsAux2, "CODUNIDADESUB"),
        .unidadeOrigem = campo(dm.CdsAux2, "CODUNIDADESUB"),
        .empenho = campo(dm.CdsAux2, "NEMPG"),
        .ano = campo(dm.CdsAux2, "ANOEMPENHO"),
        .data = CamposCds::data(dm.CdsAux2, "DATAE"),
        .tipo = campo(dm.CdsAux2, "TIPOOP"),
        .valor = CamposCds::valor(dm.CdsAux2, "VLOP"),
        .fonte = campo(dm.CdsAux2, "CODFONTERECURSOS"),
    };
    if (!restos.empty()) {
        dm.CdsAux1.setRecNo(restos.front());
        p.unidadeOrigem = campo(dm.CdsAux1, "UNIDADE_ORIGEM_TCE");
        p.empenho = campo(dm.CdsAux1, "NRO_EMP_TCE");
    }
    dm.Gravar_Linha(Formata_Registro(registro10(), p), true);
    dm.Gravar_Linha(Formata_Registro(registro11(), p), true);
    ++dm.Contador;
}

} // namespace RPSD_2023_

void TdmGera2023::GeraDCASP_RPSD()
{
    using RPSD_2023_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    TClientDataSet inscricao;
    if (tipoDCASP == QLatin1String("CONSOLIDADO")
        && Carregar_Documento_Anterior(QStringLiteral("GAVRO_IDERP.XML"), inscricao,
                                       QStringLiteral("NÃO FORAM ENCONTRADAS INFORMAÇÕES NA BASE ANTERIOR SOBRE A "
                                                      "INSCRIÇÃO DE RESTOS A PAGAR (ARQUIVO IDERP)!"))) {
        // The commitments the previous exercise inscribed without cash from
        // those sources, with their source.
        QSet<QString> semDisponibilidade;
        for (inscricao.First(); !inscricao.Eof(); inscricao.Next()) {
            const QString fonte = campo(inscricao, "FONTERECURSO").trimmed();
            if (campo(inscricao, "DISPCAIXA") == QLatin1String("N") && RPSD_2023_::kFontes.contains(fonte))
                semDisponibilidade.insert(RPSD_2023_::Empenho(inscricao, "EMPRESA", "NEMPG", "DATAE") + fonte);
        }

        Abrir_Consulta(QStringLiteral("SELECT * FROM TCE_RESTOS"), CdsAux1);
        if (CdsAux1.IsEmpty())
            Gravar_Log({QStringLiteral("RESTOS A PAGAR"), QStringLiteral("Configure os Restos a Pagar, caso existam!"),
                        QStringLiteral("Módulo Gerador > Contas > Restos a Pagar"), true});
        const CamposCds::TLinhasPorChave restos(
            CdsAux1, [this] { return RPSD_2023_::Empenho(CdsAux1, "ENTIDADE", "NRO_EMP_KWIM", "DATA_EMP"); });

        // The former source of three digits: the inscription's form of it.
        const QString antiga = SQL_Fonte_Recurso(QStringLiteral("dp"), true, QString::number(kFonteTresDigitosAte));
        QString lista;
        TMotorGerador::TValores valores;
        for (int i = 0; i < RPSD_2023_::kFontes.size(); ++i) {
            const QString nome = QStringLiteral("FONTE") + QString::number(i);
            lista += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nome;
            valores.emplace_back(nome, Variant(RPSD_2023_::kFontes[i]));
        }
        Abrir_Consulta(
            QStringLiteral("SELECT te.empresa, te.CODAUDESP AS CodigoORGAO, "
                           // An empty unit court code is no code: the units' file registers that
                           // unit under its body, "0" and unit, and so every file names it.
                           "COALESCE(NULLIF(TRIM(tudp.CODTCE), ''), SUBSTRING(dp.codlo_ant FROM 3 FOR 2) || '0' || "
                           "SUBSTRING(dp.codlo_ant FROM 5 FOR 2)) AS CodUnidadeSub, "
                           "dp.codlo_ant AS codUnidadeCompleto, ")
                + SQL_Fonte_Recurso(QStringLiteral("dp"), true) + QStringLiteral(" AS codfonterecursos, ") + antiga
                + QStringLiteral(" AS fonteAntiga, dp.nempg, EXTRACT(YEAR FROM dp.datae) AS anoEmpenho, dp.datae, "
                                 "CASE WHEN dd.balco LIKE '3211%' AND dd.RPROC = 'S' THEN '1' "
                                 "WHEN dd.balco LIKE '3211%' AND dd.rproc = 'N' THEN '2' ELSE NULL END AS tipoop, "
                                 "SUM(rp.VALOR) AS vlop "
                                 "FROM RATEIO_PAGAMENTO rp "
                                 "LEFT JOIN despes dp ON dp.pkemp = rp.PKEMP AND dp.nempg = rp.nempg "
                                 "LEFT JOIN desdis dd ON dd.ficha = dp.ficha "
                                 "LEFT JOIN tabempresa te ON rp.empresa = te.empresa "
                                 "LEFT JOIN ordpag op ON op.ORDPG = rp.ORDPG "
                                 "LEFT JOIN descon dc ON dc.conta = rp.conta "
                                 "LEFT JOIN tabunidade tudp ON tudp.codlo = dp.codlo_ant "
                                 "LEFT JOIN tabunidade tudd ON tudd.codlo = dd.codlo "
                                 "WHERE op.comp = 'S' AND rp.valor > 0 "
                                 "AND dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%' "
                                 "AND COALESCE(dc.TIPOCONTABANCARIA_MA, 1) <> 0 AND ")
                + antiga + QStringLiteral(" IN (") + lista
                + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 7, 5"),
            CdsAux2, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
        int sequencia = 0;
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
            const QString empenho = RPSD_2023_::Empenho(CdsAux2, "EMPRESA", "NEMPG", "DATAE");
            // Found by the source the inscription knows: its three digits.
            if (semDisponibilidade.contains(empenho + campo(CdsAux2, "FONTEANTIGA").trimmed()))
                RPSD_2023_::registros10e11(*this, restos.linhas(empenho), ++sequencia);
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
            Processar_Mensagens();
        }
        CdsAux2.Close();
    }
    Limpar_Filtros();
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

