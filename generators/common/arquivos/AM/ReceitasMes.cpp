#include "generators/common/arquivos/AM/ReceitasMes.h"

#include "generators/common/modulo/CamposCds.h"

#include <algorithm>

namespace ReceitasMes {

using CamposCds::campo;

QString sequencia(const TValores& v)
{
    return v.sequencia;
}
QString orgao(const TValores& v)
{
    return v.dm.CodigoSicom;
}
QString deducao(const TValores& v)
{
    return campo(v.cds, "DEDUCAORECEITA");
}
QString identDeducao(const TValores& v)
{
    return campo(v.cds, "IDENTDEDUCAO");
}
QString natureza(const TValores& v)
{
    return campo(v.cds, "NATUREZARECEITA");
}
QString regularizacao(const TValores& v)
{
    return campo(v.cds, "REGULARIZACAOREPASSE");
}
QString anoRepasse(const TValores& v)
{
    return campo(v.cds, "ANOREPASSE");
}
QString emenda(const TValores& v)
{
    return campo(v.cds, "TIPOEMENDA");
}
QString fonte(const TValores& v)
{
    return campo(v.cds, "CODFONTRECURSOS");
}
QString tipoDocumento(const TValores& v)
{
    return campo(v.cds, "TIPODOCUMENTO");
}
QString nroDocumento(const TValores& v)
{
    return campo(v.cds, "NRODOCUMENTO");
}
QString nroConvenio(const TValores& v)
{
    return campo(v.cds, "NROCONVENIO");
}
QString dataAssinatura(const TValores& v)
{
    return CamposCds::data(v.cds, "DATAASSINATURA");
}
QString nroContratoOp(const TValores& v)
{
    return campo(v.cds, "NROCONTRATOOP");
}
QString dataAssinaturaOp(const TValores& v)
{
    return CamposCds::data(v.cds, "DATAASSINATURAOP");
}
QString tipoAtualizacao(const TValores& v)
{
    return campo(v.cds, "TIPOATUALIZACAO");
}
QString valor(const TValores& v)
{
    return CamposCds::valor(v.cds, "VALOR");
}
QString semSinal(const TValores& v)
{
    return ReceitasMes::valor(v).remove(QLatin1Char('-'));
}

const TTabelaCampos<TValores>& Registro10_Repasse()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = natureza},
        {.nome = "regularizacaoRepasse", .tipo = u"ST", .tamanho = 1, .valor = regularizacao},
        {.nome = "anoRepasse", .tipo = u"ST", .tamanho = 4, .valor = anoRepasse},
        {.nome = "emendaParlamentar", .tipo = u"ST", .tamanho = 1, .valor = emenda},
        {.nome = "vlArrecadado", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

namespace ReceitasMes_ {

// A source's record: its type, its documents and its amount.
TTabelaCampos<TValores> comDocumentos(QString (*tipo)(const TValores&), const char* nomeValor,
                                      QString (*montante)(const TValores&))
{
    return {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = fonte},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = tipoDocumento},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nroDocumento},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = nroConvenio},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = dataAssinatura},
        {.nome = nomeValor, .tipo = u"VL", .tamanho = 14, .valor = montante},
    };
}

} // namespace ReceitasMes_

const TTabelaCampos<TValores>& Registro11_Documentos()
{
    static const TTabelaCampos<TValores> t = ReceitasMes_::comDocumentos(Fixo<u'1', u'1'>, "vlArrecadadoFonte", valor);
    return t;
}

const TTabelaCampos<TValores>& Registro21_Documentos()
{
    static const TTabelaCampos<TValores> t = ReceitasMes_::comDocumentos(Fixo<u'2', u'1'>, "vlEstornadoFonte", semSinal);
    return t;
}

bool Com_Prefixo(const QString& natureza, const QStringList& prefixos)
{
    return std::any_of(prefixos.begin(), prefixos.end(), [&](const QString& p) { return natureza.startsWith(p); });
}

const QStringList& Naturezas_RPPS()
{
    static const QStringList n = {QStringLiteral("1218"), QStringLiteral("7218")};
    return n;
}

void Verificar_Contribuinte(TModuloGerador& dm, const QString& registro, const QString& natureza,
                            TClientDataSet& fonte)
{
    if (!Com_Prefixo(natureza, Naturezas_RPPS()))
        return;
    const QString resolver = QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONCESSOR.\r"
                                            "OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1218\" OU \"7218\".");
    const auto falta = [&](const char* coluna, const char* legenda) {
        if (campo(fonte, coluna).trimmed().isEmpty())
            dm.Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") ") + QString::fromUtf8(legenda),
                           QStringLiteral("NÃO INFORMADO."), resolver, false});
    };
    falta("TIPODOCUMENTO", "TIPO DO DOCUMENTO DO ÓRGÃO CONTRIBUINTE DO RPPS OU DO SERVIDOR LICENCIADO");
    falta("NRODOCUMENTO", "NÚMERO DO DOCUMENTO DO ÓRGÃO CONTRIBUINTE DO RPPS OU DO SERVIDOR LICENCIADO");
}

QString SQL_Postagens(const QString& colunas, bool correcao)
{
    const QString origem = QStringLiteral(" JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db "
                                          "LEFT JOIN desfor f ON f.codif = re.fk_desfor ")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("f"))
                           + QStringLiteral(" LEFT JOIN cadconv cv ON cv.pk_cadconv = re.fk_cadconv "
                                            "WHERE rd.empresa = :EMPRESA AND rd.extra = 'N' "
                                            "AND re.dtlan BETWEEN :INICIO AND :FIM ")
                           + TModuloGerador::SQL_Da_Base({"re", "rd"});
    return QStringLiteral("SELECT '2' AS deducaoReceita, CAST(NULL AS VARCHAR(2)) AS identDeducao, ") + colunas
           + QStringLiteral("re.varec AS valor FROM receit re "
                            "JOIN recdis rd ON rd.pk_recdis = re.fk_ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + origem + QStringLiteral(" AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') AND re.varec ")
           + (correcao ? QStringLiteral("< 0") : QStringLiteral("> 0"))
           + QStringLiteral(" UNION ALL SELECT '1' AS deducaoReceita, SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, ")
           + colunas
           + QStringLiteral("-re.varec AS valor FROM receit re "
                            "JOIN recdis rd ON rd.pk_recdis = re.fk_ficha "
                            "JOIN recdis ded ON ded.ficha = re.fichadeduz")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("ded"))
           + QStringLiteral(" JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ") + origem + QStringLiteral(" AND re.varec ")
           + (correcao ? QStringLiteral("> 0") : QStringLiteral("< 0"));
}

QString SQL_Documentos(const QString& fonte, const QString& rpps, const QString& convenio)
{
    return fonte + QStringLiteral(" AS codFontRecursos, CASE WHEN ") + rpps
           + QStringLiteral(" THEN CASE f.codtip WHEN '02' THEN '1' WHEN '01' THEN '2' END END "
                            "AS tipoDocumento, CASE WHEN ")
           + rpps + QStringLiteral(" THEN f.audesp_numero END AS nroDocumento, CASE WHEN ") + convenio
           + QStringLiteral(" THEN COALESCE(cv.numconv_padraotce, cv.numconv) END AS nroConvenio, "
                            "CASE WHEN ")
           + convenio + QStringLiteral(" THEN cv.dtassi END AS dataAssinatura, ");
}

QString Chave_Fonte(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"),
                                              campo(cds, "ANOREPASSE"), campo(cds, "TIPOEMENDA")});
}

QString Chave_Fonte_Por_Identificador(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "IDENTDEDUCAO"),
                                              campo(cds, "NATUREZARECEITA"), campo(cds, "ANOREPASSE"),
                                              campo(cds, "TIPOEMENDA")});
}

void Gravar_Naturezas(TModuloGerador& dm, TClientDataSet& naturezas, TClientDataSet& fontes,
                      QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                      const TTabelaCampos<TValores>& detalhe, const TVerificaFonte& verificaFonte,
                      void (*verificacao)(TModuloGerador&, TClientDataSet&))
{
    const CamposCds::TLinhasPorChave linhas(fontes, [&] { return chave(fontes); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, naturezas.RecordCount(), false);
    int seq = 0;
    for (naturezas.First(); !naturezas.Eof();) {
        const QString numero = QString::number(++seq);
        const QString nat = campo(naturezas, "NATUREZARECEITA");
        dm.Verificar_Codigo_Deducao(campo(naturezas, "DEDUCAORECEITA"), campo(naturezas, "IDENTDEDUCAO"));
        if (verificacao)
            verificacao(dm, naturezas);
        dm.Gravar_Linha(Formata_Registro(registro, TValores{dm, naturezas, numero}), true);
        ++dm.Contador;
        for (const int linha : linhas.linhas(chave(naturezas))) {
            fontes.setRecNo(linha);
            if (verificaFonte)
                verificaFonte(nat, fontes);
            dm.Gravar_Linha(Formata_Registro(detalhe, TValores{dm, fontes, numero}), true);
            ++dm.Contador;
        }
        naturezas.Next();
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    naturezas.Close();
    fontes.Close();
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
}

} // namespace ReceitasMes
