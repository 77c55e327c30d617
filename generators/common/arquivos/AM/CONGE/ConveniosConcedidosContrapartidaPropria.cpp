#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

#include "generators/common/modulo/CamposCds.h"
#include "platform/text/Regional.h"

namespace ConveniosConcedidosContrapartidaPropria_ {

using ConveniosConcedidos::TValoresRegistro;

QString banco(const TValoresRegistro& v) { return v.conta.banco; }
QString agencia(const TValoresRegistro& v) { return v.conta.agencia; }
QString digitoAgencia(const TValoresRegistro& v) { return v.conta.digitoAgencia; }
QString conta(const TValoresRegistro& v) { return v.conta.numeroConta; }
QString digitoConta(const TValoresRegistro& v) { return v.conta.digitoConta; }
QString tipoTitular(const TValoresRegistro& v) { return v.conta.tipoTitular; }
QString docTitular(const TValoresRegistro& v) { return v.conta.docTitular; }
// The beneficiary renders accounts 30 days after the payment.
QString prazo(const TValoresRegistro& v)
{
    return Regional::DateToStr(v.cds.FieldByName(QStringLiteral("DTPAG")).AsDate().addDays(30));
}

// The instalment of CdsAux2's current row, its account checked after it.
void Registro30(TModuloGerador& dm, TListasRemessa& listas, TClientDataSet& cds)
{
    namespace C = ConveniosConcedidos;
    listas.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF"));
    const TValoresRegistro v{
        .dm = dm,
        .cds = cds,
        .entidade = dm.CodigoSicom,
        .parcela = C::Parcela_Sem_Prazo(dm, cds, QStringLiteral(". Emp/Liq: ") + CamposCds::campo(cds, "EMPLIQ")),
        .conta = C::Conta(dm, cds, {.contaDoFornecedor = false}, "(30) ")};
    C::Gravar_Linha(C::Registro30_Com_Conta(), v);
}

// Column `coluna` of the beneficiary's first default account by bank, agency
// and account: a beneficiary with two would else have each instalment sent
// twice, its amount with each.
QString Conta_Padrao(const char* coluna)
{
    return QStringLiteral("(SELECT FIRST 1 K.") + QLatin1String(coluna)
           + QStringLiteral(" FROM DESFOR_BANCO K WHERE K.CODIF = G.CODIF AND K.DB = G.DB AND K.PADRAO = 'S' "
                            "ORDER BY K.BANCO, K.AGENCIA, K.CONTA) AS ")
           + QLatin1String(coluna);
}

} // namespace ConveniosConcedidosContrapartidaPropria_

namespace ConveniosConcedidos {

const TTabelaCampos<TValoresRegistro>& Registro30_Com_Conta()
{
    namespace P = ConveniosConcedidosContrapartidaPropria_;
    static const TTabelaCampos<TValoresRegistro> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos30::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = CamposConvenio::orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposConvenio::unidade},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = CamposConvenio::numero},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = CamposConvenio::assinatura},
        {.nome = "numeroParcela", .tipo = u"ST", .tamanho = 3, .valor = Campos30::parcela},
        {.nome = "dataRepasseConge", .tipo = u"DS", .tamanho = 8, .valor = Campos30::repasse},
        {.nome = "vlRepassadoConge", .tipo = u"VL", .tamanho = 14, .valor = Campos30::valor},
        {.nome = "banco", .tipo = u"IN", .tamanho = 3, .valor = P::banco},
        {.nome = "agencia", .tipo = u"ST", .tamanho = 6, .valor = P::agencia},
        {.nome = "agenciaDV", .tipo = u"ST", .tamanho = 2, .valor = P::digitoAgencia},
        {.nome = "contaBancaria", .tipo = u"ST", .tamanho = 12, .valor = P::conta},
        {.nome = "contaBancariaDV", .tipo = u"ST", .tamanho = 2, .valor = P::digitoConta},
        {.nome = "tipoDocumentoTitularConta", .tipo = u"ST", .tamanho = 1, .valor = P::tipoTitular},
        {.nome = "nroDocumentoTitularConta", .tipo = u"ST", .tamanho = 14, .valor = P::docTitular},
        {.nome = "prazoPrestaContas", .tipo = u"DS", .tamanho = 8, .valor = P::prazo},
    };
    return t;
}

std::vector<TTabelaRegistro> Descrever_Repasses_Com_Conta()
{
    TTabelas t = Tabelas_Contrapartida_Propria();
    t.registro30 = Registro30_Com_Conta();
    return Descrever(t);
}

// The instalments paid in the month, one per commitment and liquidation of
// each, with the beneficiary's default account (none: its fields empty).
void Gravar_Repasses_Com_Conta(TModuloGerador& dm, TListasRemessa& listas)
{
    namespace P = ConveniosConcedidosContrapartidaPropria_;
    dm.Abrir_Consulta(
        QStringLiteral("SELECT G.*, ") + P::Conta_Padrao("BANCO") + QStringLiteral(", ") + P::Conta_Padrao("AGENCIA")
            + QStringLiteral(", ") + P::Conta_Padrao("CONTA") + QStringLiteral(" FROM (SELECT ")
            + SQL_Colunas_Convenio(false)
            + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, "
                             "P.NEMPG || '/' || COALESCE(CAST(L.NUMSUB AS VARCHAR(12)), '') AS EMPLIQ, "
                             "B.CODIF, B.DB, B.CODTIP, B.AUDESP_NUMERO, SUM(S.VAPAG) AS VALOR ")
            + SQL_Pagamentos()
            + QStringLiteral("LEFT JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB WHERE") + SQL_Do_Ente()
            + SQL_Pago_No_Mes() + dm.SQL_Da_Base(QStringLiteral("A"))
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING SUM(S.VAPAG) > 0) G "
                             "ORDER BY G.NROCONVENIO, G.PARCELA_CONVENIO, G.DTPAG, G.EMPLIQ"),
        dm.CdsAux2, Valores_Do_Mes(dm));
    Gravar_Linhas(dm, dm.CdsAux2, [&dm, &listas](TClientDataSet& cds) { P::Registro30(dm, listas, cds); });
    dm.CdsAux2.Close();
}

// The tables with the code but record 20's counterpart, the agreement's
// value as record 10 reads it.
const TTabelas& Tabelas_Contrapartida_Propria()
{
    static const TTabelas t = [] {
        TTabelas r = Tabelas_Com_Codigo();
        for (TCampo<TValoresRegistro>& campo : r.registro20)
            if (QLatin1String(campo.nome) == QLatin1String("vlAtualizContrapConv"))
                campo.valor = Campos10::contrapartida;
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Descrever_Contrapartida_Propria()
{
    return Descrever(Tabelas_Contrapartida_Propria());
}

} // namespace ConveniosConcedidos
