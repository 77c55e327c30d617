// 4.37 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2022: a registration's unit is its own, else its cost centre's
// body and unit; an expense is the sum of a requisition's items of one
// product and reading, its previous reading the latest lower one of an
// earlier requisition for the vehicle's cost centre and product, else the
// year's initial one (January alike); the registrations and write-offs are
// the entity's own; the advice names the module GAVRO.
// Records: registro10, registro20, registro30, registro40.
#include "generators/2021/TdmGera2021.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>
#include <QSet>
#include <cmath>

namespace CVC_2021_ {

using CamposCds::campo;

const QString kNaoInformado = QStringLiteral("NÃO INFORMADO.");
const QString kOndeFrota = QStringLiteral("GAVRO > FROTA > VEÍCULOS");

bool branco(const QString& texto) { return texto.trimmed().isEmpty(); }

// Line breaks out, ";" to ",", cut.
QString preparado(const QString& texto, int tamanho)
{
    return Troca_Caractere(Remove_Quebra_Linha(texto), QLatin1Char(';'), QLatin1Char(',')).left(tamanho);
}

// The integer part of a reading; empty when there is none.
QString inteiro(TClientDataSet& cds, const char* nome)
{
    TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QString() : QString::number(qint64(std::trunc(f.AsFloat())));
}

void erro(TModuloGerador& dm, const QString& rotulo, const QString& descricao, const QString& onde)
{
    dm.Gravar_Log({rotulo, descricao, onde, false});
}

// The unit of a registration, an expense, a route or a write-off: the
// registration's own, else the cost centre's body and unit (over vt and cc).
const char* const kUnidadeCentro =
    "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00'))";

// The vehicle's code in the file: its court code, else its plate.
const char* const kVeiculo = "COALESCE(NULLIF(TRIM(v.CODTCE), ''), v.PLACA)";

// The units the entities use: those of the budget lines (of the commitment's
// earlier unit when it has one) and the cost centres', by entity and by
// court and local code.
QSet<QString> Unidades(TdmGera2021& dm)
{
    QSet<QString> unidades;
    dm.Para_Cada_Linha(
        QStringLiteral("SELECT dd.EMPRESA, tu.CODTCE, tu.CODLO FROM DESPES d JOIN DESDIS dd ON dd.FICHA = d.FICHA "
                       "JOIN TABUNIDADE tu ON tu.CODLO = COALESCE(d.CODLO_ANT, dd.CODLO) "
                       "WHERE COALESCE(dd.EXTRA, 'N') <> 'S' OR dd.BALCO LIKE '3211%' "
                       "UNION SELECT dd.EMPRESA, tu.CODTCE, tu.CODLO FROM DESDIS dd "
                       "JOIN TABUNIDADE tu ON tu.CODLO = dd.CODLO "
                       "WHERE COALESCE(dd.EXTRA, 'N') <> 'S' OR dd.BALCO LIKE '3211%' "
                       "UNION SELECT cc.EMPRESA, tu.CODTCE, tu.CODLO FROM CENTROCUSTO cc "
                       "JOIN TABUNIDADE tu ON tu.CODLO = cc.PODER || cc.ORGAO || cc.UNIDADE"),
        {}, [&] {
            const QString empresa = dm.Aux8(QStringLiteral("EMPRESA")).trimmed();
            unidades.insert(empresa + QLatin1Char('|') + dm.Aux8(QStringLiteral("CODTCE")).trimmed());
            unidades.insert(empresa + QLatin1Char('|') + dm.Aux8(QStringLiteral("CODLO")).trimmed());
        });
    return unidades;
}

// The registrations not yet sent whose registration month comes after the
// run's, of the vehicles the entity's requisitions paid in the month or its
// school routes of the month use, get the month's first day as their send
// date.
void MarcarEnvio(TdmGera2021& dm, const QDate& inicio)
{
    QStringList codigos;
    dm.Para_Cada_Linha(
        QStringLiteral("SELECT DISTINCT vt.CODIGO FROM VEICULO_TCE vt WHERE vt.DTENVIO_TCE IS NULL "
                       "AND vt.DT_INSERIR >= :PROXIMO AND (EXISTS (SELECT 1 FROM ICADREQ i "
                       "JOIN REQUI r ON r.PK_REQUI = i.ID_REQUI JOIN CENTROCUSTO cc ON cc.CODCCUSTO = i.CODCCUSTO "
                       "WHERE cc.EMPRESA = :EMPRESA AND i.PLACA = vt.PLACA AND i.CODCCUSTO = vt.CODCCUSTO "
                       "AND EXTRACT(MONTH FROM r.DTPAG) = :MES AND EXTRACT(YEAR FROM r.DTPAG) = :ANO) "
                       "OR EXISTS (SELECT 1 FROM ROTAS_ESCOLARES re JOIN CENTROCUSTO cr ON cr.PLACA = re.PLACA "
                       "WHERE re.MES = :MESTEXTO AND cr.EMPRESA = :EMPRESA AND re.PLACA = vt.PLACA "
                       "AND cr.CODCCUSTO = vt.CODCCUSTO)) ORDER BY vt.CODIGO"),
        {{QStringLiteral("PROXIMO"), Variant(inicio.addMonths(1))},
         {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
         {QStringLiteral("MES"), Variant(qint64(inicio.month()))},
         {QStringLiteral("ANO"), Variant(qint64(inicio.year()))},
         {QStringLiteral("MESTEXTO"), Variant(dm.mesAtu)}},
        [&] { codigos << dm.Aux8(QStringLiteral("CODIGO")).trimmed(); });
    // Each code a value of its own statement, never spliced into a list.
    std::vector<std::pair<QString, TModuloGerador::TValores>> comandos;
    for (const QString& codigo : codigos)
        comandos.push_back({QStringLiteral("UPDATE VEICULO_TCE SET DTENVIO_TCE = :INICIO WHERE CODIGO = :CODIGO"),
                            {{QStringLiteral("INICIO"), Variant(inicio)},
                             {QStringLiteral("CODIGO"), Variant(codigo.toLongLong())}}});
    dm.Executar_Reparo(comandos);
}

// A registration: CdsAux's current row.
void registro10(TdmGera2021& dm, const QSet<QString>& unidades)
{
    TClientDataSet& cds = dm.CdsAux;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString veiculo = c("CODVEICULO");
    const QString unidade = c("CODUNIDADE");
    const QString tipo = c("TIPO_TCE").left(2);
    const QString subtipo = c("SUBTIPO_TCE").left(2);
    const QString marca = preparado(c("DESCRICAO_MAR"), 50);
    const QString modelo = preparado(c("MODELO"), 50);
    const QString situacao = c("VINCULO_TCE").left(2);
    const bool automotor = tipo == QLatin1String("03");
    const QString serie = preparado(c("CHASSI"), 20);
    const bool terceiro = situacao == QLatin1String("02") || situacao == QLatin1String("03");
    QString tipoDocumento, nroDocumento;
    if (terceiro) {
        const QString codtip = c("CODTIP");
        if (codtip == QLatin1String("02"))
            tipoDocumento = QStringLiteral("1");
        else if (codtip == QLatin1String("01"))
            tipoDocumento = QStringLiteral("2");
        else if (codtip == QLatin1String("03"))
            tipoDocumento = QStringLiteral("3");
        nroDocumento = Somente_Numeros(c("AUDESP_NUMERO"));
    }

    const QString informar = QStringLiteral("INFORMAR PARA VEÍCULO ") + veiculo
                             + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS. ");
    const QString noVeiculo = QStringLiteral("INFORMAR PARA VEÍCULO ") + veiculo
                              + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS > ");
    if (branco(c("PLACA")))
        erro(dm, QStringLiteral("(10) PLACA"), kNaoInformado, informar);
    if (branco(unidade))
        erro(dm, QStringLiteral("(10) UNIDADE ORÇAMENTÁRIA"),
             QStringLiteral("NÃO INFORMADO. ESSA INFORMAÇÃO É RETIRADA DO CENTRO DE CUSTO LIGADO AO VEÍCULO."),
             noVeiculo + QStringLiteral("CENTROS DE CUSTO LIGADOS AO VEÍCULO "));
    if (branco(tipo))
        erro(dm, QStringLiteral("(10) TIPO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(subtipo))
        erro(dm, QStringLiteral("(10) SUBTIPO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(marca))
        erro(dm, QStringLiteral("(10) MARCA SEM INFORMAÇÃO!"), kNaoInformado, informar);
    if (branco(modelo))
        erro(dm, QStringLiteral("(10) MODELO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(c("ANO")))
        erro(dm, QStringLiteral("(10) ANO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(situacao))
        erro(dm, QStringLiteral("(10) SITUAÇÃO"), kNaoInformado,
             noVeiculo + QStringLiteral("CAMPO VÍNCULO DA ABA TRIBUNAL DE CONTAS "));
    const QString empresa = QString::number(dm.CodEntidade) + QLatin1Char('|');
    if (!branco(unidade) && !unidades.contains(empresa + unidade.trimmed()))
        dm.Gravar_Log({QStringLiteral("(10) CÓDIGO DA UNIDADE"),
                       QStringLiteral("É POSSÍVEL QUE A UNIDADE ") + unidade + QStringLiteral(" NÃO ESTÁ ARMAZENADA NO SICOM"),
                       QStringLiteral("VERIFICAR NO SITE DO TRIBUNAL"), true});
    if (terceiro && !branco(c("CODIF")) && branco(tipoDocumento))
        erro(dm, QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + c("CODIF"),
             QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"));
    if (terceiro && branco(nroDocumento))
        erro(dm, QStringLiteral("(10) NÚMERO DO DOCUMENTO DO FORNECEDOR"), kNaoInformado,
             noVeiculo + QStringLiteral("ABA TRIBUNAL DE CONTAS "));

    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QLatin1String(codigo), largura, valor);
    };
    dm.Gravar_Linha(f("TF", 2, QStringLiteral("10")) + f("ST", 2, dm.CodigoSicom) + f("ST", 8, unidade)
                        + f("ST", 10, veiculo) + f("ST", 2, tipo) + f("ST", 2, subtipo)
                        + f("ST", 100, preparado(c("MODELO"), 100)) + f("ST", 50, marca) + f("ST", 50, modelo)
                        + f("ST", 4, c("ANO")) + f("ST", 8, automotor ? c("PLACA") : QString())
                        + f("ST", 30, automotor ? preparado(c("CHASSI"), 30) : QString())
                        + f("ST", 14, automotor ? c("RENAVAM") : QString())
                        + f("ST", 20, automotor ? QString() : serie) + f("ST", 2, situacao) + f("ST", 1, tipoDocumento)
                        + f("ST", 14, nroDocumento) + f("ST", 2, c("DESLOCAMENTO_TCE").left(2)),
                    true);
}

// An expense: CdsAux1's current row.
void registro20(TdmGera2021& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString placa = c("PLACA");
    const QString unidade = c("CODUNIDADE");
    const QString produto = c("CODITEM");
    const QString requisicao = c("REQUISICAO");
    const bool comEmpenho = c("ORIGEM") == QLatin1String("2");
    QString unidadeEmpenho, numero, dataEmpenho;
    if (comEmpenho) {
        unidadeEmpenho = c("CODUNIDADEEMPENHO");
        numero = c("NROEMPENHO");
        if (!branco(numero))
            numero = Completa_Zeros(numero, dm.tamanhoEmp);
        dataEmpenho = CamposCds::data(cds, "DTEMPENHO");
    }
    const QString tipoGasto = c("TIPOPRO_TCE").left(2);
    const QString naRequisicao = QStringLiteral("VERIFICAR NA REQUISIÇÃO ") + requisicao
                                 + QStringLiteral(" PARA PRODUTO CÓDIGO: ") + produto
                                 + QStringLiteral(" EM: COMPRAS > REQUISIÇÕES > LANÇAMENTOS DE SAÍDA");
    if (Arredonda(cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 2) <= 0)
        erro(dm, QStringLiteral("(20) QUANTIDADE UTILIZADA"), QStringLiteral("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO"),
             naRequisicao);
    if (Arredonda(cds.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2) <= 0)
        erro(dm, QStringLiteral("(20) VALOR GASTO"), QStringLiteral("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO"),
             naRequisicao);
    if (branco(tipoGasto))
        erro(dm, QStringLiteral("(20) TIPO DO GASTO"), kNaoInformado,
             QStringLiteral("INFORMAR PARA PRODUTO, CÓDIGO: ") + produto
                 + QStringLiteral(" EM: COMPRAS > CADASTROS > PRODUTOS > CADASTRO DE PRODUTOS > ABA \"TRIBUNAL DE "
                                  "CONTAS\", CAMPO \"TIPO DO PRODUTO\" "));
    if (comEmpenho) {
        const QString motivo = QStringLiteral("POSSÍVEL MOTIVO: NÚMERO DO EMPENHO (NÚMERO AO LADO DIREITO DO TEXTO "
                                              "\"Nº EMPENHO\") OU ID DO EMPENHO (NÚMERO ABAIXO DO TEXTO \"Nº EMPENHO\") "
                                              "NÃO FORAM INFORMADOS NA REQUISIÇÃO: ")
                               + requisicao + QStringLiteral(".");
        if (branco(unidadeEmpenho))
            erro(dm, QStringLiteral("(20) UNIDADE DO EMPENHO"), kNaoInformado, motivo);
        if (branco(numero))
            erro(dm, QStringLiteral("(20) NÚMERO DO EMPENHO"), kNaoInformado, motivo);
        if (Data_Vazia(dataEmpenho))
            erro(dm, QStringLiteral("(20) DATA DO EMPENHO"), kNaoInformado, motivo);
    }
    if (branco(unidade))
        erro(dm, QStringLiteral("(20) CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
             QStringLiteral("NÃO INFORMADO. VEÍCULO PLACA: ") + placa + QStringLiteral(" "),
             QStringLiteral("VERIFICAR EM MÓDULO GAVRO-MG >> FROTA >> VEÍCULOS"));
    // The latest lower reading before it, else the year's initial one.
    QString anterior = inteiro(cds, "KMANTERIOR");
    if (anterior.isEmpty())
        anterior = inteiro(cds, "KMINICIAL");
    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QLatin1String(codigo), largura, valor);
    };
    dm.Gravar_Linha(f("TF", 2, QStringLiteral("20")) + f("ST", 2, dm.CodigoSicom) + f("ST", 8, unidade)
                        + f("ST", 10, c("CODVEICULO")) + f("ST", 1, c("ORIGEM")) + f("ST", 8, unidadeEmpenho)
                        + f("ST", 22, numero) + f("ST", 8, Somente_Numeros(dataEmpenho)) + f("ST", 7, anterior)
                        + f("ST", 7, inteiro(cds, "KM")) + f("ST", 2, tipoGasto)
                        + f("VL4", 14, Formata_Valor(cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4))
                        + f("VL", 14, CamposCds::valorArredondado(cds, "VALOR"))
                        + f("ST", 50, preparado(c("DISC1"), 50)) + f("ST", 1, QStringLiteral("1")),
                    true);
}

// A school route: CdsAux2's current row.
void registro30(TdmGera2021& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QLatin1String(codigo), largura, valor);
    };
    dm.Gravar_Linha(f("TF", 2, QStringLiteral("30")) + f("ST", 2, dm.CodigoSicom) + f("ST", 8, c("CODUNIDADE"))
                        + f("ST", 10, c("CODVEICULO")) + f("ST", 250, c("NOME_ESTAB"))
                        + f("ST", 250, c("LOCALIDADE")) + f("ST", 2, c("QTD_DIAS"))
                        + f("VL", 11, CamposCds::valorArredondado(cds, "DISTANCIA")) + f("ST", 5, c("NRO_PASSAG"))
                        + f("ST", 2, c("TURNO")),
                    true);
}

// A write-off: CdsAux3's current row.
void registro40(TdmGera2021& dm)
{
    TClientDataSet& cds = dm.CdsAux3;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString veiculo = c("CODVEICULO");
    const QString tipo = c("TIPO_BAIXA");
    const QString onde = QStringLiteral("INFORMAR EM: ") + kOndeFrota;
    if (branco(tipo))
        erro(dm, QStringLiteral("TIPO DE BAIXA"), QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo, onde);
    if (CamposCds::data(cds, "DTBAIXA").isEmpty())
        erro(dm, QStringLiteral("DATA DE BAIXA DO VEÍCULO"), QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo, onde);
    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QLatin1String(codigo), largura, valor);
    };
    dm.Gravar_Linha(f("TF", 2, QStringLiteral("40")) + f("ST", 2, dm.CodigoSicom) + f("ST", 8, c("CODUNIDADE"))
                        + f("ST", 10, veiculo) + f("ST", 2, tipo)
                        + f("ST", 50, tipo.trimmed() == QLatin1String("99") ? preparado(c("DESCR_BAIXA"), 50) : QString())
                        + f("DS", 8, CamposCds::data(cds, "DTBAIXA")),
                    true);
}

} // namespace CVC_2021_

void TdmGera2021::GeraAM_CVC()
{
    using namespace CVC_2021_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QDate inicio = QDate::fromString(DataINI, QStringLiteral("dd.MM.yyyy"));
    const QDate fim = QDate::fromString(DataFIM, QStringLiteral("dd.MM.yyyy"));
    // A database write: never in a run that writes only the log.
    if (!Apenas_Log)
        MarcarEnvio(*this, inicio);
    // The entity's own registrations: another entity's cost centre is not
    // this entity's fleet.
    const TValores periodo{{QStringLiteral("INICIO"), Variant(inicio)},
                           {QStringLiteral("FIM"), Variant(fim)},
                           {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    const QString registro = QStringLiteral("FROM VEICULO_TCE vt JOIN VEICULO v ON v.PLACA = vt.PLACA "
                                            "JOIN CENTROCUSTO cc ON cc.CODCCUSTO = vt.CODCCUSTO ")
                             + SQL_Da_Base(QStringLiteral("cc"));

    // Record 10: the entity's registrations of the period not sent, and
    // those sent in it.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT vt.CODIGO, v.PLACA, ") + QLatin1String(kVeiculo)
                       + QStringLiteral(" AS CODVEICULO, ") + QLatin1String(kUnidadeCentro)
                       + QStringLiteral(" AS CODUNIDADE, v.TIPO_TCE, v.SUBTIPO_TCE, v.MODELO, m.DESCRICAO_MAR, v.ANO, "
                                        "v.CHASSI, v.RENAVAM, v.VINCULO_TCE, v.DESLOCAMENTO_TCE, "
                                        "f.CODIF, f.CODTIP, f.AUDESP_NUMERO ")
                       + registro
                       + QStringLiteral("LEFT JOIN VEICULO_MARCA m ON m.CODIGO_MAR = v.CODIGO_MARCA_VEI "
                                        "LEFT JOIN DESFOR f ON f.CODIF = v.CODIF_TERCEIRO ")
                       + QStringLiteral("WHERE cc.EMPRESA = :EMPRESA AND ((vt.DT_INSERIR BETWEEN :INICIO AND :FIM "
                                        "AND vt.DTENVIO_TCE IS NULL) OR vt.DTENVIO_TCE BETWEEN :INICIO AND :FIM) "
                                        "ORDER BY vt.CODIGO"),
                   CdsAux, periodo);
    const QSet<QString> unidades = Unidades(*this);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString codif = campo(CdsAux, "CODIF");
        if (!codif.isEmpty())
            Adicionar_Fornecedor_Remessa(codif);
        registro10(*this, unidades);
        ++Contador;
        Proximo_Registro();
    }

    // Record 20: the requisition items of the entity's cost centres paid in
    // the month: stock issues (1) and purchases with their commitment (2),
    // and purchases whose commitment is of the month though paid before it.
    const TValores mes{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(inicio.month()))},
                       {QStringLiteral("ANO"), Variant(qint64(inicio.year()))}};
    const QString item =
        QStringLiteral("r.PK_REQUI, r.REQUI AS REQUISICAO, i.PLACA, ") + QLatin1String(kVeiculo)
        + QStringLiteral(" AS CODVEICULO, COALESCE((SELECT FIRST 1 NULLIF(TRIM(vt.CODLO_TCE), '') FROM VEICULO_TCE vt "
                         "WHERE vt.PLACA = i.PLACA AND vt.CODCCUSTO = i.CODCCUSTO ORDER BY vt.CODIGO), "
                         "cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')) AS CODUNIDADE, e.CADPRO AS CODITEM, "
                         "e.TIPOPRO_TCE, e.DISC1, v.KMINICIAL, v.DESLOCAMENTO_TCE, i.KM, i.QUAN2, i.VATO2, "
                         "i.CODCCUSTO, "
                         // The latest lower reading of an earlier requisition
                         // of the cost centre, vehicle and product.
                         "(SELECT FIRST 1 i2.KM FROM ICADREQ i2 JOIN REQUI r2 ON r2.PK_REQUI = i2.ID_REQUI "
                         "WHERE i2.CODCCUSTO = i.CODCCUSTO AND i2.PLACA = i.PLACA AND i2.CADPRO = i.CADPRO "
                         "AND i2.KM < i.KM AND r2.DTLAN <= r.DTLAN ORDER BY r2.DTLAN DESC, i2.KM DESC) AS KMANTERIOR ");
    const QString itens = QStringLiteral(" FROM REQUI r JOIN ICADREQ i ON i.ID_REQUI = r.PK_REQUI "
                                         "LEFT JOIN VEICULO v ON v.PLACA = i.PLACA "
                                         "JOIN CENTROCUSTO cc ON cc.CODCCUSTO = i.CODCCUSTO ")
                          + SQL_Da_Base(QStringLiteral("cc"))
                          + QStringLiteral("LEFT JOIN CADEST e ON e.CADPRO = i.CADPRO ") + SQL_Da_Base(QStringLiteral("e"))
                          + QStringLiteral("WHERE cc.EMPRESA = :EMPRESA ");
    const QString pagoNoMes = QStringLiteral("AND EXTRACT(MONTH FROM r.DTPAG) = :MES AND EXTRACT(YEAR FROM r.DTPAG) = :ANO "
                                             "AND COALESCE(TRIM(i.PLACA), '') <> '' ");
    // The commitment of a purchase: the requisition's own, else that of the
    // order's requisition without a child order, else the order's.
    const QString compra =
        QStringLiteral("SELECT ") + item
        + QStringLiteral(", r.DTPAG, COALESCE(r.PKEMP_REQUI, "
                         "(SELECT FIRST 1 r3.PKEMP_REQUI FROM REQUI r3 WHERE r3.ID_CADPED = r.ID_CADPED "
                         "AND r3.ID_CADPEDFILHO IS NULL AND r3.PKEMP_REQUI IS NOT NULL ORDER BY r3.PK_REQUI), "
                         "(SELECT FIRST 1 d3.PKEMP FROM DESPES d3 WHERE d3.ID_CADPED = r.ID_CADPED ORDER BY d3.PKEMP)) "
                         "AS PKEMP_COMPRA")
        + itens + QStringLiteral("AND r.ENTR_SAID = 'S' AND r.CODIF IS NOT NULL ");
    const QString colunas = QStringLiteral("x.PK_REQUI, x.REQUISICAO, x.PLACA, x.CODVEICULO, x.CODUNIDADE, x.CODITEM, "
                                           "x.TIPOPRO_TCE, x.DISC1, x.KMINICIAL, x.DESLOCAMENTO_TCE, x.KM, x.QUAN2, "
                                           "x.VATO2, x.CODCCUSTO, x.KMANTERIOR, ");
    const QString empenho =
        QStringLiteral("SELECT ") + colunas
        + QStringLiteral("CAST('2' AS VARCHAR(1)) AS ORIGEM, "
                         "CAST(CASE WHEN dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%' "
                         "THEN COALESCE(NULLIF(TRIM(ta.CODTCE), ''), ta.ORGAO || '0' || ta.UNIDADE) "
                         "ELSE COALESCE(NULLIF(TRIM(tl.CODTCE), ''), tl.ORGAO || '0' || tl.UNIDADE) END AS VARCHAR(20)) "
                         "AS CODUNIDADEEMPENHO, d.NEMPG AS NROEMPENHO, "
                         "CASE WHEN d.REFORCO = 'S' THEN (SELECT a.DATAE FROM DESPES a WHERE a.PKEMP = d.PKEMPA) "
                         "ELSE d.DATAE END AS DTEMPENHO FROM (");
    const QString doEmpenho = QStringLiteral(") x JOIN DESPES d ON d.PKEMP = x.PKEMP_COMPRA "
                                             "JOIN DESDIS dd ON dd.FICHA = d.FICHA "
                                             "LEFT JOIN TABUNIDADE tl ON tl.CODLO = dd.CODLO ")
                              + SQL_Da_Base(QStringLiteral("tl"))
                              + QStringLiteral("LEFT JOIN TABUNIDADE ta ON ta.CODLO = d.CODLO_ANT ")
                              + SQL_Da_Base(QStringLiteral("ta"));
    const QString mesPagamento = QStringLiteral("EXTRACT(YEAR FROM x.DTPAG) * 12 + EXTRACT(MONTH FROM x.DTPAG)");
    const QString mesEmpenho = QStringLiteral("EXTRACT(YEAR FROM d.DATAE) * 12 + EXTRACT(MONTH FROM d.DATAE)");
    Abrir_Consulta(
        QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, ORIGEM, CODUNIDADEEMPENHO, NROEMPENHO, "
                       "DTEMPENHO, DESLOCAMENTO_TCE, TIPOPRO_TCE, CODITEM, DISC1, KMINICIAL, CODUNIDADE, "
                       "CODCCUSTO, KM, KMANTERIOR, SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR "
                       "FROM (SELECT ")
            + colunas
            + QStringLiteral("CAST('1' AS VARCHAR(1)) AS ORIGEM, CAST(NULL AS VARCHAR(20)) AS CODUNIDADEEMPENHO, "
                             "CAST(NULL AS INTEGER) AS NROEMPENHO, CAST(NULL AS DATE) AS DTEMPENHO FROM (SELECT ")
            + item + itens + pagoNoMes + QStringLiteral("AND COALESCE(r.ENTR_SAID, '') = '') x UNION ALL ")
            + empenho + compra + pagoNoMes + doEmpenho + QStringLiteral("WHERE ") + mesPagamento + QStringLiteral(" >= ")
            + mesEmpenho + QStringLiteral(" UNION ALL ") + empenho + compra + doEmpenho
            + QStringLiteral("WHERE EXTRACT(MONTH FROM d.DATAE) = :MES AND EXTRACT(YEAR FROM d.DATAE) = :ANO AND ")
            + mesPagamento + QStringLiteral(" < ") + mesEmpenho
            + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 "
                             "ORDER BY PK_REQUI, CODVEICULO, CODITEM, KM, ORIGEM"),
        CdsAux1, mes);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
    for (; !CdsAux1.Eof(); CdsAux1.Next()) {
        registro20(*this);
        ++Contador;
    }

    // Record 30: the month's school routes of the entity's vehicles.
    Abrir_Consulta(QStringLiteral("SELECT r.PLACA, COALESCE(NULLIF(TRIM(v.CODTCE), ''), r.PLACA) AS CODVEICULO, "
                                  "COALESCE((SELECT FIRST 1 NULLIF(TRIM(vt.CODLO_TCE), '') FROM VEICULO_TCE vt "
                                  "WHERE vt.PLACA = r.PLACA AND vt.CODCCUSTO = cc.CODCCUSTO ORDER BY vt.CODIGO), "
                                  "cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')) AS CODUNIDADE, r.NOME_ESTAB, "
                                  "r.LOCALIDADE, "
                                  "r.QTD_DIAS, r.DISTANCIA, r.NRO_PASSAG, r.TURNO "
                                  "FROM ROTAS_ESCOLARES r JOIN CENTROCUSTO cc ON cc.PLACA = r.PLACA ")
                       + SQL_Da_Base(QStringLiteral("cc"))
                       + QStringLiteral("LEFT JOIN VEICULO v ON v.PLACA = r.PLACA "
                                        "WHERE r.MES = :MES AND cc.EMPRESA = :EMPRESA "
                                        "ORDER BY r.PLACA, r.PK_ROTAS_ESCOLARES"),
                   CdsAux2,
                   {{QStringLiteral("MES"), Variant(mesAtu)}, {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    for (; !CdsAux2.Eof(); CdsAux2.Next()) {
        registro30(*this);
        ++Contador;
    }

    // Record 40: the entity's write-offs of the period.
    Abrir_Consulta(QStringLiteral("SELECT vt.CODIGO, ") + QLatin1String(kVeiculo) + QStringLiteral(" AS CODVEICULO, ")
                       + QLatin1String(kUnidadeCentro)
                       + QStringLiteral(" AS CODUNIDADE, vt.TIPO_BAIXA, vt.DESCR_BAIXA, vt.DTBAIXA ") + registro
                       + QStringLiteral("WHERE cc.EMPRESA = :EMPRESA AND vt.DTBAIXA BETWEEN :INICIO AND :FIM "
                                        "ORDER BY vt.DTBAIXA, vt.CODIGO"),
                   CdsAux3, periodo);
    for (; !CdsAux3.Eof(); CdsAux3.Next()) {
        registro40(*this);
        ++Contador;
    }

    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
