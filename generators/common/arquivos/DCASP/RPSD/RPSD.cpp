// 5.07 RPSD: the exercise's payments of commitments of earlier years that
// were carried over without cash availability from the education and health
// sources (records 10 and 11 per payment). Only the consolidated statements
// carry them; which commitments had no cash the previous year's inscription
// document tells, and TCE_RESTOS gives their court unit and number.
// Records: registros10e11 (the payment and its funding source), from the
// year's tables (those of the years whose amounts are VL 14: GeraDCASP_RPSD).
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

#include <QSet>
#include <map>

namespace RPSD_ {

using CamposCds::campo;

QString Chave(const QString& empresa, const QString& empenho, const QDateTime& data)
{
    return empresa.trimmed() + QLatin1Char('|') + empenho.trimmed() + QLatin1Char('|')
           + data.date().toString(Qt::ISODate) + QLatin1Char('T')
           + data.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString Numero(TClientDataSet& cds, const char* nome)
{
    return QString::number(cds.FieldByName(QString::fromLatin1(nome)).AsInteger());
}

QDateTime Data(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QString::fromLatin1(nome)).AsDateTime();
}

// The payments of CdsAux2; `restos` finds the row of TCE_RESTOS (in
// CdsAux1) of a commitment by its key.
struct Escritor {
    TModuloGerador& dm;
    const EscritorRPSD::TTabelas& tabelas;
    const std::map<QString, int>& restos;
    int sequencia = 0;

    void registros10e11(const QString& chave);
};

void Escritor::registros10e11(const QString& chave)
{
    ++dm.Contador;
    EscritorRPSD::TPagamento p{
        .sequencia = QString::number(++sequencia),
        .orgao = campo(dm.CdsAux2, "CODIGOORGAO"),
        .unidade = campo(dm.CdsAux2, "CODUNIDADESUB"),
        .unidadeOrigem = campo(dm.CdsAux2, "CODUNIDADESUB"),
        .empenho = campo(dm.CdsAux2, "NEMPG"),
        .ano = campo(dm.CdsAux2, "ANOEMPENHO"),
        .data = CamposCds::data(dm.CdsAux2, "DATAE"),
        .tipo = campo(dm.CdsAux2, "TIPOOP"),
        .valor = CamposCds::valor(dm.CdsAux2, "VLOP"),
        .fonte = campo(dm.CdsAux2, "CODFONTERECURSOS"),
        .co = campo(dm.CdsAux2, "CODCO").trimmed(),
    };
    if (const auto r = restos.find(chave); r != restos.end()) {
        dm.CdsAux1.setRecNo(r->second);
        p.unidadeOrigem = campo(dm.CdsAux1, "UNIDADE_ORIGEM_TCE");
        p.empenho = campo(dm.CdsAux1, "NRO_EMP_TCE");
    }
    dm.Gravar_Linha(Formata_Registro(tabelas.registro10, p), true);
    dm.Gravar_Linha(Formata_Registro(tabelas.registro11, p), true);
    ++dm.Contador;
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorRPSD::TTabelas& tabelas()
{
    using EscritorRPSD::TPagamento;
    static const EscritorRPSD::TTabelas t = {
        .registro10 =
            {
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
            },
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
                {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::sequencia>},
                {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TPagamento::fonte>},
                {.nome = "codCO", .tipo = u"ST", .tamanho = 4, .valor = EscritorRPSD::CO},
                {.nome = "vlPago", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
            },
    };
    return t;
}

} // namespace RPSD_

QString EscritorRPSD::CO(const TPagamento& p)
{
    return QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1070")}.contains(p.co) ? p.co
                                                                                                          : QString();
}

std::vector<TTabelaRegistro> EscritorRPSD::Descrever(const TTabelas& tabelas)
{
    const QString rpsd = QStringLiteral("RPSD");
    return {::Descrever(rpsd, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(rpsd, QStringLiteral("11"), tabelas.registro11)};
}

void Escritores::GeraDCASP_RPSD(TModuloGerador& dm) { EscritorRPSD::Gerar(dm, RPSD_::tabelas()); }

std::vector<TTabelaRegistro> Escritores::Tabelas_RPSD()
{
    return EscritorRPSD::Descrever(RPSD_::tabelas());
}

void EscritorRPSD::Gerar(TModuloGerador& dm, const TTabelas& tabelas)
{
    using RPSD_::campo;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.tipoDCASP == QLatin1String("CONSOLIDADO") && DM) [&] {
        // The education and health sources, each once.
        QStringList fontes;
        for (const char* antiga : {"101", "102", "118", "119", "201", "202", "218", "219"}) {
            const QString f = TModuloGerador::Converter_Fonte_7Digitos(QString::fromLatin1(antiga));
            if (!fontes.contains(f))
                fontes << f;
        }
        TClientDataSet inscricao;
        if (!dm.Carregar_Documento_Anterior(QStringLiteral("GAVRO_IDERP.XML"), inscricao,
                                            QStringLiteral("NÃO FORAM ENCONTRADAS INFORMAÇÕES NA BASE ANTERIOR SOBRE "
                                                           "A INSCRIÇÃO DE RESTOS A PAGAR (ARQUIVO IDERP)!")))
            return;
        // The commitments inscribed without cash from those sources.
        QSet<QString> semDisponibilidade;
        for (inscricao.First(); !inscricao.Eof(); inscricao.Next()) {
            const QString fonte = campo(inscricao, "FONTERECURSO");
            if (campo(inscricao, "DISPCAIXA") == QLatin1String("N") && fontes.contains(fonte))
                semDisponibilidade.insert(RPSD_::Chave(RPSD_::Numero(inscricao, "EMPRESA"),
                                                       RPSD_::Numero(inscricao, "NEMPG"),
                                                       RPSD_::Data(inscricao, "DATAE"))
                                          + QLatin1Char('|') + fonte);
        }

        dm.Abrir_Consulta(QStringLiteral("SELECT * FROM TCE_RESTOS"), dm.CdsAux1);
        if (dm.CdsAux1.IsEmpty())
            dm.Gravar_Log({QStringLiteral("RESTOS A PAGAR"), QStringLiteral("Configure os Restos a Pagar, caso existam!"),
                        QStringLiteral("Módulo Gerador > Contas > Restos a Pagar"), true});
        std::map<QString, int> restos;
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
            restos.emplace(RPSD_::Chave(RPSD_::Numero(dm.CdsAux1, "ENTIDADE"), RPSD_::Numero(dm.CdsAux1, "NRO_EMP_KWIM"),
                                        RPSD_::Data(dm.CdsAux1, "DATA_EMP")),
                           dm.CdsAux1.RecNo());
        RPSD_::Escritor escritor{dm, tabelas, restos};

        const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("dp"), true);
        QString listaFontes;
        TMotorGerador::TValores valores{
            {QStringLiteral("DESDE"), Variant(qint64(dm.perfil().rpsdEmpenhosDesde))},
            {QStringLiteral("ATE"), Variant(qint64(dm.perfil().rpsdEmpenhosAte))}};
        for (int i = 0; i < fontes.size(); ++i) {
            const QString nome = QStringLiteral("FONTE") + QString::number(i);
            listaFontes += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nome;
            valores.emplace_back(nome, Variant(fontes[i]));
        }
        dm.Abrir_Consulta(
            QStringLiteral("SELECT DISTINCT te.empresa, te.CODAUDESP AS CodigoORGAO, "
                           // An empty unit court code is no code: the units' file registers that
                           // unit under its body, "0" and unit, and so every file names it.
                           "COALESCE(NULLIF(TRIM(tudp.CODTCE), ''), SUBSTRING(dp.codlo_ant FROM 3 FOR 2) || '0' || "
                           "SUBSTRING(dp.codlo_ant FROM 5 FOR 2)) AS CodUnidadeSub, "
                           "dp.codlo_ant AS codUnidadeCompleto, ")
                + fonte
                + QStringLiteral(" AS codfonterecursos, "
                                 "COALESCE(dp.fonro, dd.fonro, '0') AS codCO, dp.nempg, "
                                 "EXTRACT(YEAR FROM dp.datae) AS anoEmpenho, dp.datae, "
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
                                 "AND EXTRACT(YEAR FROM dp.datae) BETWEEN :DESDE AND :ATE "
                                 "AND dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%' "
                                 "AND COALESCE(dc.TIPOCONTABANCARIA_MA, 1) <> 0 AND ")
                + fonte + QStringLiteral(" IN (") + listaFontes
                + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 7, 6"),
            dm.CdsAux2, valores);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
        for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            const QString chave = RPSD_::Chave(RPSD_::Numero(dm.CdsAux2, "EMPRESA"), RPSD_::Numero(dm.CdsAux2, "NEMPG"),
                                               RPSD_::Data(dm.CdsAux2, "DATAE"));
            if (!semDisponibilidade.contains(chave + QLatin1Char('|') + campo(dm.CdsAux2, "CODFONTERECURSOS"))) {
                dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
                continue;
            }
            escritor.registros10e11(chave);
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
        dm.CdsAux2.Close();
    }();
    dm.Limpar_Filtros();
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
