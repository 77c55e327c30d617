// 5.09 CONTRATOS, the terms that follow the contracts as the years write
// them alike: the amendments with their changed items (20, 21), the
// apostilles (30) and the rescissions (40).
// Records: registro20 (an amendment), registro21 (an item it changed),
// registro30 (an apostille), registro40 (a rescission).
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace ContratosTermos_ {

using CamposCds::campo;
using CamposCds::data;

QString antesDaBarra(const QString& texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char('/'));
    return i < 0 ? texto : texto.left(i);
}

const char* const kU = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CONTRATOS - COMPLEMENTOS. ";
const char* const kA = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";

const char* const kNaoInformado = "NÃO INFORMADO.";

void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// What record 21 repeats of its amendment and finds its items by.
struct Aditamento {
    QString seq, codigo, termo, tipo;
    QDate assinatura;
};

// The amendment of CdsAux4's current row, numbered `seq` in the file; a
// readjustment (type 04) carries its index and criterion.
Aditamento registro20(TModuloGerador& dm, const QString& seq, const Contratos::TRegras& regras)
{
    const QString A = QString::fromUtf8(kA);
    const QString codigo = campo(dm.CdsAux4, "CODIGO4");
    const QString termo = campo(dm.CdsAux4, "NROSEQTERMOADITIVO");
    const QString unidade = campo(dm.CdsAux4, "CODUNIDADE5");
    const QString tipo
        = TModuloGerador::Zeros_Esquerda(dm.CdsAux4.FieldByName(QStringLiteral("TIPOTERMOADITIVO")).AsInteger(), 2);
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.CdsAux4, "(20)", codigo);
    QString numeroTermo;
    if (!Contratos::Numero_Termo(termo, numeroTermo, regras.termoPorDigitos))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(20)"), QStringLiteral("DO TERMO"), codigo, termo);
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    QString percentual, criterio, dscCriterio, indice, dscIndice;
    if (tipo == QLatin1String("04")) {
        const QString semDado = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        TField& pct = dm.CdsAux4.FieldByName(QStringLiteral("PERCENTUALREAJUSTE"));
        if (!pct.IsNull())
            percentual = Formata_Valor(Arredonda(pct.AsFloat(), 2), 2);
        indice = campo(dm.CdsAux4, "INDICEREAJUSTE");
        dscIndice = campo(dm.CdsAux4, "DSCINDICEREAJUSTE");
        Contratos::Conferir_Reajuste_Termo(dm, "ADITAMENTO", codigo, percentual, indice, dscIndice);
        if (!indice.startsWith(QLatin1Char('6')))
            dscIndice.clear();
        criterio = campo(dm.CdsAux4, "CRITERIOREAJUSTE").left(1);
        dscCriterio = campo(dm.CdsAux4, "DSCCRITERIOREAJUSTE");
        if (criterio.isEmpty())
            erro(dm, QStringLiteral("CRITÉRIO DE REAJUSTE NO ADITAMENTO (F7)"), semDado, A);
        if (criterio.startsWith(QLatin1Char('1')))
            dscCriterio.clear();
        else if (dscCriterio.isEmpty())
            erro(dm, QStringLiteral("DESCRIÇÃO DO CRITÉRIO DE REAJUSTE NO ADITAMENTO"), semDado, A);
        if (criterio != QLatin1String("1"))
            indice.clear();
    }
    const QString veiculo = Contratos::Conferir_Publicacao_Termo(dm, dm.CdsAux4, codigo, termo);
    const QDate assinatura = dm.CdsAux4.FieldByName(QStringLiteral("DATAASSINATURATERMOADITIVO")).AsDate();
    const QString alteracao = campo(dm.CdsAux4, "TIPOALTERACAOVALOR");
    const bool comDescricao = tipo == QLatin1String("06") || tipo == QLatin1String("14");
    const bool comTermino = tipo == QLatin1String("07") || tipo == QLatin1String("13");
    const Contratos::TTermo20 v{
        .seq = seq,
        .codigoSicom = dm.CodigoSicom,
        .unidadeAnterior = Contratos::Unidade_Anterior(dm.CdsAux4, unidade),
        .unidade = unidade,
        .numeroContrato = numeroContrato,
        .exercicioContrato = campo(dm.CdsAux4, "EXERCICIOCONTRATO"),
        .numeroTermo = numeroTermo,
        .assinatura = data(dm.CdsAux4, "DATAASSINATURATERMOADITIVO"),
        .tipoAlteracaoValor = alteracao,
        .tipo = tipo,
        .descricao = comDescricao ? campo(dm.CdsAux4, "DESCRICAOALTERACAO") : QString(),
        .novaDataTermino = comTermino ? data(dm.CdsAux4, "NOVADATATERMINO") : QString(),
        .percentual = percentual,
        .criterio = criterio,
        .dscCriterio = dscCriterio,
        .indice = indice,
        .dscIndice = dscIndice,
        .valor = alteracao == QLatin1String("3")
            ? QString()
            : Formata_Valor(std::fabs(dm.CdsAux4.FieldByName(QStringLiteral("VALORADITIVO")).AsFloat()), 2),
        .publicacao = data(dm.CdsAux4, "DATAPUBLICACAO"),
        .veiculo = veiculo,
        .assinaturaContrato = {},
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro20, v), true);
    return {seq, codigo, termo, tipo, assinatura};
}

// What an amended item is found by: its contract, term, signing day and base.
QString chaveAditamento(const QString& contrato, const QString& termo, const QDate& dia, const QString& db)
{
    return CamposCds::TLinhasPorChave::chave({contrato, termo, QString::number(dia.toJulianDay()), db});
}

// An item the amendment changed: CdsAux5's current row, as the year writes
// it where it does.
void registro21(TModuloGerador& dm, const Aditamento& a, int natureza, const Contratos::TRegras& regras)
{
    if (regras.registro21) {
        regras.registro21(dm, a.seq, natureza);
        return;
    }
    dm.Gravar_Linha(Contratos::Linha_Item_Aditado(dm, a.seq,
                                                  Contratos::Campos_Item_Obra(dm, dm.CdsAux5, QStringLiteral("(21)"),
                                                                              natureza, campo(dm.CdsAux5, "CONTRATO"))),
                    true);
}

// The apostille of CdsAux6's current row; a readjustment (type 01) carries
// its index and criterion.
void registro30(TModuloGerador& dm, const Contratos::TRegras& regras)
{
    const QString naoInformado = QString::fromUtf8(kNaoInformado);
    const QString codigo = campo(dm.CdsAux6, "CODIGO");
    const QString unidade = campo(dm.CdsAux6, "CODUNIDADE");
    const QString tipo = campo(dm.CdsAux6, "TIPOAPOSTILA");
    const QString termo = campo(dm.CdsAux6, "NROSEQAPOSTILA");
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.CdsAux6, "(30)", codigo);
    QString numeroTermo;
    if (!Contratos::Numero_Termo(termo, numeroTermo))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(30)"), QStringLiteral("DA APOSTILA"), codigo, termo);
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    QString percentual, criterio, dscCriterio, indice, dscIndice;
    if (tipo == QLatin1String("01")) {
        const QString semDado = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        const QString abaTce
            = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS/ABA TCE.");
        TField& pct = dm.CdsAux6.FieldByName(QStringLiteral("PERCENTUALREAJUSTE"));
        if (!pct.IsNull())
            percentual = Formata_Valor(pct.AsFloat(), 2);
        indice = campo(dm.CdsAux6, "INDICEREAJUSTE");
        dscIndice = campo(dm.CdsAux6, "DSCINDICEREAJUSTE");
        criterio = campo(dm.CdsAux6, "TIPOCRITERIOREAJUSTE");
        dscCriterio = campo(dm.CdsAux6, "DSCINDICE");
        Contratos::Conferir_Reajuste_Termo(dm, "APOSTILAMENTO", codigo, percentual, indice, dscIndice);
        if (criterio.isEmpty())
            erro(dm, QStringLiteral("CRITÉRIO DO REAJUSTE"), semDado, abaTce);
        if (dscCriterio.isEmpty() && (criterio == QLatin1String("2") || criterio == QLatin1String("3")))
            erro(dm, QStringLiteral("DESCRIÇÃO DO CRITÉRIO DO REAJUSTE"), semDado, abaTce);
        if (criterio != QLatin1String("1"))
            indice.clear();
    }
    const QString apostilas
        = QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Apostilamentos");
    if (termo.isEmpty())
        erro(dm, QStringLiteral("Número do Termo da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (tipo.isEmpty())
        erro(dm, QStringLiteral("Tipo de apostila: Contrato ") + codigo, naoInformado, apostilas);
    const QString alteracao = campo(dm.CdsAux6, "TIPOALTERACAO");
    if (alteracao.isEmpty())
        erro(dm, QStringLiteral("Tipo de alteração da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (campo(dm.CdsAux6, "DESCALTERACAO").isEmpty())
        erro(dm, QStringLiteral("Descrição da alteração: Contrato ") + codigo, naoInformado, apostilas);
    const Contratos::TTermo30 v{
        .codigoSicom = dm.CodigoSicom,
        .unidadeAnterior = Contratos::Unidade_Anterior(dm.CdsAux6, unidade),
        .unidade = unidade,
        .numeroContrato = numeroContrato,
        .exercicioContrato = campo(dm.CdsAux6, "EXERCICIOCONTRATO"),
        .tipo = tipo,
        .numeroTermo = numeroTermo,
        .data = data(dm.CdsAux6, "DATAAPOSTILA"),
        .tipoAlteracao = alteracao,
        .descricao = campo(dm.CdsAux6, "DESCALTERACAO"),
        .percentual = percentual,
        .criterio = criterio,
        .dscCriterio = dscCriterio,
        .indice = indice,
        .dscIndice = dscIndice,
        .valor = alteracao == QLatin1String("3")
            ? QStringLiteral("0")
            : Formata_Valor(dm.CdsAux6.FieldByName(QStringLiteral("VALORAPOSTILA")).AsFloat(), 2),
        .assinaturaContrato = {},
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro30, v), true);
}

// The rescission of cdsAux7's current row.
void registro40(TModuloGerador& dm, const Contratos::TRegras& regras)
{
    const QString codigo = campo(dm.cdsAux7, "CODIGO");
    const QString unidade = campo(dm.cdsAux7, "CODUNIDADE");
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.cdsAux7, "(40)", codigo);
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    const Contratos::TTermo40 v{
        .codigoSicom = dm.CodigoSicom,
        .unidadeAnterior = Contratos::Unidade_Anterior(dm.cdsAux7, unidade),
        .unidade = unidade,
        .numeroContrato = numeroContrato,
        .exercicioContrato = campo(dm.cdsAux7, "EXERCICIOCONTRATO"),
        .data = data(dm.cdsAux7, "DATARESCISAO"),
        .valor = Formata_Valor(dm.cdsAux7.FieldByName(QStringLiteral("VALORADIT")).AsFloat(), 2),
        .assinaturaContrato = {},
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro40, v), true);
}

} // namespace ContratosTermos_

void Contratos::Conferir_Reajuste_Termo(TModuloGerador& dm, const char* termo, const QString& codigo,
                                        const QString& percentual, const QString& indice, const QString& dscIndice)
{
    const QString semDado = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
    const QString A = QString::fromUtf8(ContratosTermos_::kA);
    const QString no = QStringLiteral(" NO ") + QLatin1String(termo);
    if (percentual.isEmpty())
        ContratosTermos_::erro(dm, QStringLiteral("PERCENTUAL DO REAJUSTE") + no, semDado, A);
    if (indice.isEmpty())
        ContratosTermos_::erro(dm, QStringLiteral("INDICE UNICO DO REAJUSTE") + no, semDado, A);
    if (dscIndice.isEmpty() && indice == QLatin1String("6"))
        ContratosTermos_::erro(dm, QStringLiteral("DESCRIÇÃO DO INDICE UNICO DO REAJUSTE") + no, semDado, A);
}

QString Contratos::Conferir_Publicacao_Termo(TModuloGerador& dm, TClientDataSet& cds, const QString& codigo,
                                             const QString& termo)
{
    using ContratosTermos_::campo;
    const QString veiculo = campo(cds, "VEICULODIVULGACAO");
    if (veiculo.isEmpty())
        ContratosTermos_::erro(
            dm, QStringLiteral("Veículo De Divulgação, Contrato: ") + codigo + QStringLiteral(", Termo: ") + termo,
            QString::fromUtf8(ContratosTermos_::kNaoInformado),
            QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Aditamentos"));
    const QDate publicacao = cds.FieldByName(QStringLiteral("DATAPUBLICACAO")).AsDate();
    if (!publicacao.isValid() || publicacao < cds.FieldByName(QStringLiteral("DATAASSINATURATERMOADITIVO")).AsDate())
        ContratosTermos_::erro(
            dm, QStringLiteral("(20) DATA DA PUBLICAÇÃO"),
            QStringLiteral("(ERRO SICOM CÓD. 165) DATA DE ASSINATURA DO TERMO MAIOR QUE A DATA DA PUBLICAÇÃO, "
                           "CONTRATO: ")
                + codigo + QStringLiteral(", TERMO: ") + termo,
            QStringLiteral("VERIFICAR EM: MÓDULO CONTAS > CAD. AUXILIARES > CONTRATOS > ADITAMENTOS > ABA PUBLICAÇÕES"));
    return veiculo;
}

bool Contratos::Numero_Termo(const QString& termo, QString& numero, bool porDigitos)
{
    numero.clear();
    if (termo.trimmed().isEmpty())
        return true;
    QString parte = ContratosTermos_::antesDaBarra(termo).trimmed();
    if (porDigitos) {
        parte = Somente_Numeros(parte);
        if (parte.isEmpty())
            return false;
    }
    bool ok = false;
    const int n = parte.toInt(&ok);
    if (ok)
        numero = QString::number(n);
    return ok;
}

bool Contratos::Numero_Contrato_Termo(TClientDataSet& cds, const QString& codigo, QString& numero)
{
    using ContratosTermos_::antesDaBarra;
    using ContratosTermos_::campo;
    QString ant = campo(cds, "CONTRATO_XML");
    if (ant.trimmed().isEmpty())
        ant = campo(cds, "CONTRATONUM");
    if (ant.trimmed().isEmpty()) {
        numero = antesDaBarra(codigo);
        return true;
    }
    const QString digitos = Somente_Numeros(antesDaBarra(ant));
    if (digitos.isEmpty()) {
        numero.clear();
        return false;
    }
    // Leading zeros off without a conversion that could overflow.
    qsizetype i = 0;
    while (i < digitos.size() - 1 && digitos[i] == QLatin1Char('0'))
        ++i;
    numero = digitos.mid(i);
    return true;
}

QString Contratos::Unidade_Anterior(TClientDataSet& cds, const QString& unidade)
{
    const QString ant = ContratosTermos_::campo(cds, "UNIDADE_TCE_ANT").trimmed();
    return ant.isEmpty() ? unidade : ant;
}

void Contratos::Numero_Nao_Numerico(TModuloGerador& dm, const QString& registro, const QString& oque,
                                    const QString& codigo, const QString& texto)
{
    dm.Gravar_Log({registro + QStringLiteral(" - NÚMERO ") + oque + QStringLiteral(": ") + codigo,
                   QStringLiteral("NÃO É NUMÉRICO: ") + texto, QString::fromUtf8(ContratosTermos_::kA), false});
}

QString Contratos::Numero_Do_Contrato(TModuloGerador& dm, TClientDataSet& cds, const char* registro,
                                      const QString& codigo)
{
    QString numero;
    if (!Numero_Contrato_Termo(cds, codigo, numero))
        Numero_Nao_Numerico(dm, QString::fromLatin1(registro), QStringLiteral("DO CONTRATO"), codigo,
                            ContratosTermos_::campo(cds, "CONTRATONUM") + ContratosTermos_::campo(cds, "CONTRATO_XML"));
    return numero;
}

void Contratos::Sem_Unidade(TModuloGerador& dm, const QString& contrato)
{
    ContratosTermos_::erro(dm, QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + contrato,
                           QString::fromUtf8(ContratosTermos_::kNaoInformado), QString::fromUtf8(ContratosTermos_::kU));
}

void Contratos::Sem_Assinatura_Do_Contrato(TModuloGerador& dm, const char* registro, const QString& contrato,
                                           const QString& assinatura)
{
    if (!assinatura.trimmed().isEmpty())
        return;
    ContratosTermos_::erro(dm,
                           QString::fromLatin1(registro) + QStringLiteral(" DATA DA ASSINATURA DO CONTRATO: ") + contrato,
                           QString::fromUtf8(ContratosTermos_::kNaoInformado), QString::fromUtf8(ContratosTermos_::kA));
}

QString Contratos::SQL_Unidade(const char* nome)
{
    return QStringLiteral("COALESCE(NULLIF(TRIM(tu.codtce), ''), tu.orgao || '0' || tu.unidade, con.codlo_gestor) AS ")
        + QString::fromLatin1(nome);
}

QString Contratos::SQL_Junta_Unidade()
{
    return QStringLiteral(" LEFT JOIN tabunidade tu ON tu.codlo = con.codlo_gestor AND tu.db = con.db ");
}

QString Contratos::SQL_Lote_Da_Proposta(const char* g)
{
    return QStringLiteral("(SELECT FIRST 1 pp.lotelic FROM cadpro_final pf "
                          "JOIN cadpro_proposta pp ON pp.pk_cadpro_proposta = pf.fk_cadpro_proposta "
                          "JOIN cadprolic pl ON pl.pk_cadprolic = pp.fk_cadprolic "
                          "WHERE pl.numlic = %1.numlic AND pl.cadpro = %1.cadpro AND pl.db = %1.db "
                          "ORDER BY pf.pk_cadpro_final)")
        .arg(QLatin1String(g));
}

QString Contratos::SQL_Colunas_Contrato()
{
    return QStringLiteral(", con.codigo, con.contrato_xml, con.contratonum, con.ano AS exerciciocontrato, "
                          "con.unidade_tce_ant, con.db ");
}

QString Contratos::SQL_Termo_Do_Contrato()
{
    return QStringLiteral("(t.fk_contratos = con.pk_contratos OR (t.fk_contratos IS NULL "
                          "AND t.contrato = con.codigo AND t.db = con.db))");
}

QString Contratos::SQL_Da_Entidade()
{
    return QStringLiteral(" con.empresa = :EMPRESA AND ") + SQL_Contrato_Usual(QStringLiteral("con"))
        + TModuloGerador::SQL_Da_Base(QStringLiteral("con"));
}

void Contratos::Gravar_Termos(TModuloGerador& dm, const TRegras& regras,
                              const std::function<void(const QString& cadpro)>& itemAditado)
{
    using ContratosTermos_::campo;
    const TValores valores = Valores_Contratos(dm);
    const QString doContrato = SQL_Termo_Do_Contrato();
    const QString daUnidade = SQL_Junta_Unidade();
    const QString daEntidade = SQL_Da_Entidade();
    const QString anulacao = QStringLiteral("t.termo = '00000/00' AND t.descricao CONTAINING 'ANULADO'");
    const QString doMes = QStringLiteral("AND (COALESCE(t.datainsc, t.dtlan) BETWEEN :INI AND :FIM "
                                         "OR t.dtenvio_tce BETWEEN :INI AND :FIM)");

    // Records 20.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT t.pk_contratosaditamento, t.contrato AS codigo4, ") + SQL_Unidade("codunidade5")
            + QStringLiteral(
                ", con.ano AS exerciciocontrato, con.contrato_xml, con.contratonum, con.unidade_tce_ant, "
                "COALESCE(t.tipo_tce, 6) AS tipotermoaditivo, SUBSTRING(t.descricao FROM 1 FOR 250) AS "
                "descricaoalteracao, "
                "t.termo AS nroseqtermoaditivo, t.dtlan AS dataassinaturatermoaditivo, "
                "t.dataencerramento AS novadatatermino, t.valor AS valoraditivo, "
                "(SELECT FIRST 1 p.data FROM contratosaditamento_public p WHERE p.fk_contratosaditamento = "
                "t.pk_contratosaditamento AND p.envia_tce = 'S' ORDER BY p.data) AS datapublicacao, "
                "(SELECT FIRST 1 p.veiculo FROM contratosaditamento_public p WHERE p.fk_contratosaditamento = "
                "t.pk_contratosaditamento AND p.envia_tce = 'S' ORDER BY p.data) AS veiculodivulgacao, "
                "CASE WHEN t.valor > 0 THEN '1' WHEN t.valor < 0 THEN '2' ELSE '3' END AS tipoalteracaovalor, "
                "COALESCE(con.tipoco, '0') AS naturezaobjeto, t.percentualreajuste"
                ", t.indicereajuste, t.dscindicereajuste, t.criterioreajuste, t.dsccriterioreajuste, con.db "
                "FROM contratosaditamento t JOIN contratos con ON ")
            + doContrato + daUnidade + QStringLiteral(" WHERE ")
            + daEntidade
            // A contract without a nature is not of kind 04 or 05: it sends its amendments.
            + SQL_Com_Fornecimento() + doMes + QStringLiteral(" AND NOT (") + anulacao
            + QStringLiteral(") ORDER BY 2, 4, 10"),
        dm.CdsAux4, valores);
    // Records 21: only a contract with a procurement process has changed
    // items, as only such a contract has items. The lot is that of the
    // item's final proposal in the process, else the contract item's.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT g.*, COALESCE(") + SQL_Lote_Da_Proposta("g")
            + QStringLiteral(
                ", g.lote_item) AS lotelic FROM ("
                "SELECT t.contrato, t.termo, t.dtlan, a.cadpro, COALESCE(NULLIF(TRIM(d.cadprotce), ''), a.cadpro) AS "
                "coditem, "
                "cl.discr7, ci.lotelic AS lote_item, SUBSTRING(ci.tabela_obra FROM 1 FOR 1) AS tabela_obra, "
                "ci.codigo_sinapi, ci.codigo_sicro, ci.descr_tabela_obra, ci.itemplanilha_tce, "
                "CASE WHEN a.qtd_aditada > a.qtd_anterior THEN '1' ELSE '2' END AS tipoalteracao, "
                "a.vl_unitario AS valorunit, SUM(a.qtd_aditada - a.qtd_anterior) AS qtdacrescdescresc, t.db, "
                "cl.numlic "
                "FROM contratos_itensadit a "
                "JOIN contratosaditamento t ON t.pk_contratosaditamento = a.fk_contratosaditamento "
                "JOIN contratos con ON ")
            + doContrato
            + QStringLiteral(" JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
                             "JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
                             "LEFT JOIN cadest d ON d.cadpro = a.cadpro AND d.db = a.db "
                             "LEFT JOIN contratositemlicit ci ON ci.contrato = con.codigo AND ci.db = con.db "
                             "AND ci.cadpro = a.cadpro WHERE ")
            + daEntidade
            + QStringLiteral(" AND (a.qtd_aditada <> a.qtd_anterior OR a.vl_unitario <> a.vl_unitario_ant) ") + doMes
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17) g ORDER BY g.cadpro"),
        dm.CdsAux5, valores);

    using ContratosTermos_::chaveAditamento;
    const CamposCds::TLinhasPorChave itensAditados(dm.CdsAux5, [&dm] {
        return chaveAditamento(campo(dm.CdsAux5, "CONTRATO"), campo(dm.CdsAux5, "TERMO"),
                               dm.CdsAux5.FieldByName(QStringLiteral("DTLAN")).AsDate(), campo(dm.CdsAux5, "DB"));
    });
    int sequencia = 0;
    for (; !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
        ++sequencia;
        const ContratosTermos_::Aditamento aditamento
            = ContratosTermos_::registro20(dm, QString::number(sequencia), regras);
        ++dm.Contador;

        if (!QStringLiteral("09,10,11,14").contains(aditamento.tipo))
            continue;
        bool natOk = false;
        int natureza = campo(dm.CdsAux4, "NATUREZAOBJETO").toInt(&natOk);
        if (!natOk)
            natureza = 0;
        const std::span<const int> itens = itensAditados.linhas(
            chaveAditamento(aditamento.codigo, aditamento.termo, aditamento.assinatura, campo(dm.CdsAux4, "DB")));
        for (const int linha : itens) {
            dm.CdsAux5.setRecNo(linha);
            if (itemAditado)
                itemAditado(campo(dm.CdsAux5, "CADPRO"));
            ContratosTermos_::registro21(dm, aditamento, natureza, regras);
        }
        if (itens.empty())
            ContratosTermos_::erro(
                dm,
                QStringLiteral("(21) ITENS ADITADOS - CONTRATO: ") + aditamento.codigo + QStringLiteral(", TERMO: ")
                    + aditamento.termo,
                QStringLiteral(
                    "É OBRIGATÓRIO INFORMAR OS ITENS DO ADITAMENTO PARA TERMOS ADITIVOS TIPO \"09\", \"10\", "
                    "\"11\" OU \"14\"."),
                QStringLiteral("INFORMAR EM CONTAS/COMPRAS > CONTRATOS > ABA \"ADITAMENTOS/AJUSTES\"")
                    + QLatin1Char('\r')
                    + QStringLiteral(
                        "Observe se a quantidade ou valor dos itens aditados se condiz com o tipo do termo "
                        "informado"));
    }
    dm.CdsAux4.Close();
    dm.CdsAux5.Close();

    // Records 30.
    const QString comuns = SQL_Colunas_Contrato();
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT ") + SQL_Unidade("codunidade") + comuns
            + QStringLiteral(", t.tipo_apostila AS tipoapostila, t.termo AS nroseqapostila, "
                             "t.dtlan AS dataapostila, t.tipo_alt AS tipoalteracao, "
                             "SUBSTRING(t.descricao FROM 1 FOR 500) AS descalteracao, t.valor AS valorapostila, "
                             "t.percentualreajuste, t.indicereajuste, t.dscindicereajuste, "
                             "con.tipocriterioreajuste, con.dsccriterioreajuste AS dscindice "
                             "FROM contratosapostilamento t JOIN contratos con ON ")
            + doContrato + daUnidade + QStringLiteral(" WHERE ") + daEntidade
            + QStringLiteral(" AND t.dtlan BETWEEN :INI AND :FIM AND EXISTS (SELECT 1 FROM contratos_dotacao "
                             "cd WHERE cd.contrato = con.codigo AND cd.db = con.db) ORDER BY 2, 9"),
        dm.CdsAux6, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux6.RecordCount(), false);
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next()) {
        ContratosTermos_::registro30(dm, regras);
        ++dm.Contador;
    }
    dm.CdsAux6.Close();

    // Records 40.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + SQL_Unidade("codunidade") + comuns
                          + QStringLiteral(", con.dtanula AS datarescisao, ABS(t.valor) AS valoradit "
                                           "FROM contratos con JOIN contratosaditamento t ON ")
                          + doContrato + daUnidade + QStringLiteral(" WHERE ") + daEntidade
                          + QStringLiteral(" AND con.dtanula BETWEEN :INI AND :FIM AND con.tipoanu IS NOT NULL "
                                           "AND t.dtlan <= con.dtanula AND t.valor <= 0 AND t.termo = '00000/00' "
                                           "AND t.descricao CONTAINING 'ANULADO' ORDER BY 2"),
                      dm.cdsAux7, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.cdsAux7.RecordCount(), false);
    for (; !dm.cdsAux7.Eof(); dm.cdsAux7.Next()) {
        ContratosTermos_::registro40(dm, regras);
        ++dm.Contador;
    }
    dm.cdsAux7.Close();
}

const TTabelaCampos<Contratos::TTermo20>& Contratos::Campos_Termo20()
{
    using T = TTermo20;
    static const TTabelaCampos<T> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codAditivo", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T::seq>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T::codigoSicom>},
        {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidadeAnterior>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T::exercicioContrato>},
        {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 3, .valor = Membro<&T::numeroTermo>},
        {.nome = "dtAssinaturaTermoAditivo", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T::assinatura>},
        {.nome = "tipoAlteracaoValor", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T::tipoAlteracaoValor>},
        {.nome = "tipoTermoAditivo", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T::tipo>},
        {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&T::descricao>},
        {.nome = "novaDataTermino", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T::novaDataTermino>},
        {.nome = "percentualReajuste", .tipo = u"VE", .tamanho = 6, .valor = Membro<&T::percentual>},
        {.nome = "criterioReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T::criterio>},
        {.nome = "dscCriterioReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T::dscCriterio>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T::dscIndice>},
        {.nome = "valorAditivo", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T::valor>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T::publicacao>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T::veiculo>},
    };
    return t;
}

const TTabelaCampos<Contratos::TTermo30>& Contratos::Campos_Termo30()
{
    using T = TTermo30;
    static const TTabelaCampos<T> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'3', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T::codigoSicom>},
        {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidadeAnterior>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T::exercicioContrato>},
        {.nome = "tipoApostila", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T::tipo>},
        {.nome = "nroSeqApostila", .tipo = u"IN", .tamanho = 3, .valor = Membro<&T::numeroTermo>},
        {.nome = "dataApostila", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T::data>},
        {.nome = "tipoAlteracaoApostila", .tipo = u"IN", .tamanho = 1, .valor = Membro<&T::tipoAlteracao>},
        {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&T::descricao>},
        {.nome = "percentualReajuste", .tipo = u"VE", .tamanho = 6, .valor = Membro<&T::percentual>},
        {.nome = "criterioReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T::criterio>},
        {.nome = "dscCriterioReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T::dscCriterio>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T::dscIndice>},
        {.nome = "valorApostila", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T::valor>},
    };
    return t;
}

const TTabelaCampos<Contratos::TTermo40>& Contratos::Campos_Termo40()
{
    using T = TTermo40;
    static const TTabelaCampos<T> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'4', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T::codigoSicom>},
        {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidadeAnterior>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T::exercicioContrato>},
        {.nome = "dataRescisao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T::data>},
        {.nome = "valorCancelamentoContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T::valor>},
    };
    return t;
}
