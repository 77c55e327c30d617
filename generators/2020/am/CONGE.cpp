// 4.44 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30), the rendering of accounts recorded
// in the month, last exercise's database first (40), and the administrative
// measures started in the month (50); the sponsor and the beneficiary go to
// the persons file.
// Unlike 2021: record 30 is one per commitment and liquidation of the
// instalment and carries the beneficiary's default bank account itself (no
// record 31, no transfer code), its checks under "(30)"; its deadline for
// rendering accounts is the payment's date plus 30 days.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/text/Regional.h"

namespace CONGE_2020_ {

using ConveniosConcedidos::TValoresRegistro;

namespace Campos30 {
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
} // namespace Campos30

const TTabelaCampos<TValoresRegistro>& Registro30()
{
    namespace C = ConveniosConcedidos;
    static const TTabelaCampos<TValoresRegistro> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = C::Campos30::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = C::CamposConvenio::orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = C::CamposConvenio::unidade},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = C::CamposConvenio::numero},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = C::CamposConvenio::assinatura},
        {.nome = "numeroParcela", .tipo = u"ST", .tamanho = 3, .valor = C::Campos30::parcela},
        {.nome = "dataRepasseConge", .tipo = u"DS", .tamanho = 8, .valor = C::Campos30::repasse},
        {.nome = "vlRepassadoConge", .tipo = u"VL", .tamanho = 14, .valor = C::Campos30::valor},
        {.nome = "banco", .tipo = u"IN", .tamanho = 3, .valor = Campos30::banco},
        {.nome = "agencia", .tipo = u"ST", .tamanho = 6, .valor = Campos30::agencia},
        {.nome = "agenciaDV", .tipo = u"ST", .tamanho = 2, .valor = Campos30::digitoAgencia},
        {.nome = "contaBancaria", .tipo = u"ST", .tamanho = 12, .valor = Campos30::conta},
        {.nome = "contaBancariaDV", .tipo = u"ST", .tamanho = 2, .valor = Campos30::digitoConta},
        {.nome = "tipoDocumentoTitularConta", .tipo = u"ST", .tamanho = 1, .valor = Campos30::tipoTitular},
        {.nome = "nroDocumentoTitularConta", .tipo = u"ST", .tamanho = 14, .valor = Campos30::docTitular},
        {.nome = "prazoPrestaContas", .tipo = u"DS", .tamanho = 8, .valor = Campos30::prazo},
    };
    return t;
}

// The instalment of CdsAux2's current row, its account checked after it.
void Registro30(TdmGera2020& dm, TClientDataSet& cds)
{
    namespace C = ConveniosConcedidos;
    dm.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF"));
    const TValoresRegistro v{
        .dm = dm,
        .cds = cds,
        .entidade = dm.CodigoSicom,
        .parcela = C::Parcela_Sem_Prazo(dm, cds, QStringLiteral(". Emp/Liq: ") + CamposCds::campo(cds, "EMPLIQ")),
        .conta = C::Conta(dm, cds, {.contaDoFornecedor = false}, "(30) ")};
    C::Gravar_Linha(Registro30(), v);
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

// The instalments paid in the month, one per commitment and liquidation of
// each, with the beneficiary's default account (none: its fields empty).
void Repasses(TdmGera2020& dm)
{
    namespace C = ConveniosConcedidos;
    dm.Abrir_Consulta(
        QStringLiteral("SELECT G.*, ") + Conta_Padrao("BANCO") + QStringLiteral(", ") + Conta_Padrao("AGENCIA")
            + QStringLiteral(", ") + Conta_Padrao("CONTA") + QStringLiteral(" FROM (SELECT ")
            + C::SQL_Colunas_Convenio(false)
            + QStringLiteral(", L.PARCELA_CONVENIO, S.DTPAG, "
                             "P.NEMPG || '/' || COALESCE(CAST(L.NUMSUB AS VARCHAR(12)), '') AS EMPLIQ, "
                             "B.CODIF, B.DB, B.CODTIP, B.AUDESP_NUMERO, SUM(S.VAPAG) AS VALOR ")
            + C::SQL_Pagamentos()
            + QStringLiteral("LEFT JOIN DESFOR B ON B.CODIF = A.FK_CODIF AND B.DB = A.DB WHERE") + C::SQL_Do_Ente()
            + C::SQL_Pago_No_Mes() + dm.SQL_Da_Base(QStringLiteral("A"))
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING SUM(S.VAPAG) > 0) G "
                             "ORDER BY G.NROCONVENIO, G.PARCELA_CONVENIO, G.DTPAG, G.EMPLIQ"),
        dm.CdsAux2, C::Valores_Do_Mes(dm));
    C::Gravar_Linhas(dm, dm.CdsAux2, [&dm](TClientDataSet& cds) { Registro30(dm, cds); });
    dm.CdsAux2.Close();
}

} // namespace CONGE_2020_

std::vector<TTabelaRegistro> CONGE_2020_::Tabelas()
{
    ConveniosConcedidos::TTabelas t = ConveniosConcedidos::Tabelas_Contrapartida_Propria();
    t.registro30 = CONGE_2020_::Registro30();
    return ConveniosConcedidos::Descrever(t);
}

void TdmGera2020::GeraAM_CONGE()
{
    namespace C = ConveniosConcedidos;
    if (!Abrir_Arquivo())
        return;
    const C::TRegistros r = C::Registros_Do_Ano(*this, C::Registros_Contrapartida_Propria<TdmGera2020>());
    C::Gravar_Instrumentos(*this, r);
    CONGE_2020_::Repasses(*this);
    C::Gravar_Prestacoes_E_Medidas(*this, r);
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
