/*
 * Writes the fleet's file as four kinds of line: vehicle registrations (10), expenses (20), school
 * routes (30) and write-offs (40). Gerar opens the file and hands over to Gravar_Registros, which
 * lets the year's TAno first stamp registrations and then fill the datasets CdsAux to CdsAux3, one
 * per record. The Abrir_ functions build the queries that fill those datasets. Records 10, 20 and
 * 40 are checked row by row, and a failed check is logged without holding the line back. Lines
 * come from field tables, where each field has a function over the row's values. The shared
 * dm.Contador counts the lines, and at zero the file is marked as empty.
 */
#include "generators/common/arquivos/AM/CVC/CVCBaixa40.h"

#include "generators/common/arquivos/AM/EnvioNoMes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <cmath>

namespace CVCBaixa40 {

namespace CVCBaixa40_ {

using CamposCds::campo;

const QString kNaoInformado = QStringLiteral("NÃO INFORMADO.");

// A text of nothing but spaces counts as blank, as NULLIF(TRIM(...), '') treats it in the queries
// below.
bool branco(const QString& texto) { return texto.trimmed().isEmpty(); }

// Logging does not stop anything: the callers go on and write the line with the field as it is.
// The last value is false here, while the notice about an unknown unit in registro10 passes true.
void erro(TModuloGerador& dm, const QString& rotulo, const QString& descricao, const QString& onde)
{
    dm.Gravar_Log({rotulo, descricao, onde, false});
}

// The owner's document type as the year's table writes it: a layout that
// writes a kind for every owner never lacks one.
QString tipoDocumentoDaTabela(const TTabelaCampos<TValoresVeiculo>& tabela, const TValoresVeiculo& v)
{
    // The names are compared through QByteArrayView because comparing two const char* directly
    // would compare addresses, not text.
    for (const TCampo<TValoresVeiculo>& f : tabela)
        if (QByteArrayView(f.nome) == QByteArrayView("TIPODOCUMENTO"))
            return f.valor(v);
    // A table without that field falls back on the type read from the owner, so the check in
    // registro10 then depends on the supplier's own registration.
    return v.tipoDocumento;
}

// A registration: CdsAux's current row.
void registro10(TModuloGerador& dm, const TAno& ano, const QSet<QString>& unidades)
{
    TClientDataSet& cds = dm.CdsAux;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    TValoresVeiculo v(dm, cds);
    Ler_Veiculo(v);
    // Ler_Veiculo has cut the situation to its two-digit code. With "02" or "03" the vehicle has
    // an outside owner, whose document goes into the line and is checked below.
    const bool terceiro = v.situacao == QLatin1String("02") || v.situacao == QLatin1String("03");
    if (terceiro) {
        // The supplier's code and the file's are crossed for the first two: "02" becomes "1" and
        // "01" becomes "2", while "03" becomes "3". Any other code leaves the type untouched, and
        // the check further down logs it if it is blank.
        const QString codtip = c("CODTIP");
        if (codtip == QLatin1String("02"))
            v.tipoDocumento = QStringLiteral("1");
        else if (codtip == QLatin1String("01"))
            v.tipoDocumento = QStringLiteral("2");
        else if (codtip == QLatin1String("03"))
            v.tipoDocumento = QStringLiteral("3");
        // Set inside this branch, so a vehicle without an outside owner goes out without the
        // number of any supplier linked to it.
        v.nroDocumento = Somente_Numeros(c("AUDESP_NUMERO"));
    }

    // Has to come after Ler_Veiculo, whose fields it tests.
    Verificar_Veiculo(v);
    const QString empresa = QString::number(dm.CodEntidade) + QLatin1Char('|');
    // The key has the form Unidades builds, entity, bar and unit, for example "3|02001". Changing
    // one side alone would make every unit look unknown. A blank unit is passed over because
    // Verificar_Veiculo has already logged it.
    if (!branco(v.unidade) && !unidades.contains(empresa + v.unidade.trimmed()))
        dm.Gravar_Log(
            {QStringLiteral("(10) CÓDIGO DA UNIDADE"),
             QStringLiteral("É POSSÍVEL QUE A UNIDADE ") + v.unidade + QStringLiteral(" NÃO ESTÁ ARMAZENADA NO SICOM"),
             QStringLiteral("VERIFICAR NO SITE DO TRIBUNAL"), true});
    // The message names the supplier by code, so it needs one. The type is asked of the year's
    // table rather than of v, so a year whose table writes a fixed type is not logged for a
    // supplier without one.
    if (terceiro && !branco(c("CODIF")) && branco(tipoDocumentoDaTabela(*ano.tabelas.registro10, v)))
        erro(dm, QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + c("CODIF"),
             QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"));
    // Does not ask for a supplier code: a vehicle marked as an outside owner's but linked to no
    // supplier is reported here, by the vehicle's code.
    if (terceiro && branco(v.nroDocumento))
        erro(dm, QStringLiteral("(10) NÚMERO DO DOCUMENTO DO FORNECEDOR"), kNaoInformado,
             QStringLiteral("INFORMAR PARA VEÍCULO ") + v.veiculo
                 + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS > ABA TRIBUNAL DE CONTAS "));
    dm.Gravar_Linha(Formata_Registro(*ano.tabelas.registro10, v), true);
}

// Whether CdsAux1's expense is of no vehicle (a purchase without a plate,
// or of a plate no vehicle carries): it has no line, so it is logged.
bool semVeiculo(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    // The code is the vehicle's court code or else its registered plate, so it comes out blank
    // when the left join of Abrir_Gastos found no vehicle for the item.
    if (!branco(campo(cds, "CODVEICULO")))
        return false;
    // This is the plate typed on the requisition's item, not the vehicle's. Blank means none was
    // typed; otherwise the message quotes the plate that matched no vehicle.
    const QString placa = campo(cds, "PLACA");
    erro(dm, QStringLiteral("(20) PLACA"),
         branco(placa) ? kNaoInformado : QStringLiteral("VEÍCULO NÃO CADASTRADO. PLACA: ") + placa,
         QStringLiteral("VERIFICAR NA REQUISIÇÃO ") + campo(cds, "REQUISICAO") + QStringLiteral(" PARA PRODUTO CÓDIGO: ")
             + campo(cds, "CODITEM") + QStringLiteral(" EM: COMPRAS > REQUISIÇÕES"));
    // On true, Gravar_Registros neither writes nor counts the expense.
    return true;
}

// An expense: CdsAux1's current row.
void registro20(TModuloGerador& dm, const TAno& ano)
{
    TClientDataSet& cds = dm.CdsAux1;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    TValoresGasto v(dm, cds);
    // Fills the commitment fields too when the expense is a purchase, so it must run before
    // Verificar_Empenho reads them.
    Ler_Gasto(v);
    const QString produto = c("CODITEM");
    const QString naRequisicao = QStringLiteral("VERIFICAR NA REQUISIÇÃO ") + c("REQUISICAO")
                                 + QStringLiteral(" PARA PRODUTO CÓDIGO: ") + produto
                                 + QStringLiteral(" EM: COMPRAS > REQUISIÇÕES > LANÇAMENTOS DE SAÍDA");
    // The test is on the rounded figure, so 0.004 becomes 0.00 and is logged while 0.01 passes.
    // Zero and negative quantities are logged too.
    if (Arredonda(cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 2) <= 0)
        erro(dm, QStringLiteral("(20) QUANTIDADE UTILIZADA"),
             QStringLiteral("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO"), naRequisicao);
    if (Arredonda(cds.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2) <= 0)
        erro(dm, QStringLiteral("(20) VALOR GASTO"), QStringLiteral("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO"),
             naRequisicao);
    // The kind of expense belongs to the product and not to the requisition, so this message sends
    // the user to the product's registration, unlike the two above.
    if (branco(v.tipoGasto))
        erro(dm, QStringLiteral("(20) TIPO DO GASTO"), kNaoInformado,
             QStringLiteral("INFORMAR PARA PRODUTO, CÓDIGO: ") + produto
                 + QStringLiteral(" EM: COMPRAS > CADASTROS > PRODUTOS > CADASTRO DE PRODUTOS > ABA \"TRIBUNAL DE "
                                  "CONTAS\", CAMPO \"TIPO DO PRODUTO\" "));
    Verificar_Empenho(v, ano.ondeUnidade);
    dm.Gravar_Linha(Formata_Registro(*ano.tabelas.registro20, v), true);
}

// A write-off: CdsAux3's current row.
void registro40(TModuloGerador& dm, const TAno& ano)
{
    // The messages carry the vehicle's code as the file sends it, and ano.ondeBaixa says where in
    // the year's system the write-off is corrected.
    TClientDataSet& cds = dm.CdsAux3;
    const QString veiculo = campo(cds, "CODVEICULO");
    if (branco(campo(cds, "TIPO_BAIXA")))
        erro(dm, QStringLiteral("TIPO DE BAIXA"), QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo, ano.ondeBaixa);
    if (CamposCds::data(cds, "DTBAIXA").isEmpty())
        erro(dm, QStringLiteral("DATA DE BAIXA DO VEÍCULO"), QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo,
             ano.ondeBaixa);
    dm.Gravar_Linha(Formata_Registro(Registro40(), TValoresLinha{dm, cds}), true);
}

// Used by the field functions of records 30 and 40, which take their values straight from the row
// with no structure filled beforehand.
QString linha(const TValoresLinha& v, const char* nome) { return campo(v.cds, nome); }

} // namespace CVCBaixa40_

using CVCBaixa40_::campo;

QString Preparado(const QString& texto, int tamanho)
{
    // Semicolons become commas so that a free text brings none into the line. The cut comes last,
    // so removed line breaks do not use up the length: "ABC;DEF" cut to 5 gives "ABC,D".
    return Troca_Caractere(Remove_Quebra_Linha(texto), QLatin1Char(';'), QLatin1Char(',')).left(tamanho);
}

// Keeps a missing reading apart from a reading of zero: null gives an empty field and 0 gives "0".
// Decimals are dropped, not rounded, so 1234.9 gives "1234".
QString Inteiro(TClientDataSet& cds, const char* nome)
{
    TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QString() : QString::number(qint64(std::trunc(f.AsFloat())));
}

// Codes are stored with what follows them and cut to their first two characters here. The owner's
// document type and number are not read: registro10 adds them afterwards, and a year with its own
// record 10 has to do the same if it sends them.
void Ler_Veiculo(TValoresVeiculo& v)
{
    auto c = [&v](const char* nome) { return campo(v.cds, nome); };
    v.veiculo = c("CODVEICULO");
    v.unidade = c("CODUNIDADE");
    v.tipo = c("TIPO_TCE").left(2);
    v.subtipo = c("SUBTIPO_TCE").left(2);
    v.marca = Preparado(c("DESCRICAO_MAR"), 50);
    v.modelo = Preparado(c("MODELO"), 50);
    v.situacao = c("VINCULO_TCE").left(2);
    // Depends on tipo being read above. The flag decides whether the file gets plate, chassis and
    // renavam or the serial number.
    v.automotor = v.tipo == QLatin1String("03");
}

// Tests the fields Ler_Veiculo filled plus the plate and year straight from the row. It logs each
// missing one separately, so one vehicle can give several messages in a single run.
void Verificar_Veiculo(const TValoresVeiculo& v)
{
    using namespace CVCBaixa40_;
    TModuloGerador& dm = v.dm;
    const QString informar = QStringLiteral("INFORMAR PARA VEÍCULO ") + v.veiculo
                             + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS. ");
    // Left open with " > " because the callers append the tab or field to look in; the text above
    // is complete as it stands.
    const QString noVeiculo = QStringLiteral("INFORMAR PARA VEÍCULO ") + v.veiculo
                              + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS > ");
    // The plate as read: the kind's rule blanks it only in the file.
    if (branco(campo(v.cds, "PLACA")))
        erro(dm, QStringLiteral("(10) PLACA"), kNaoInformado, informar);
    // The unit comes through the cost centre, not from the vehicle itself, which is why the
    // message points there. The query keeps registrations without a unit so that this can report
    // them.
    if (branco(v.unidade))
        erro(dm, QStringLiteral("(10) UNIDADE ORÇAMENTÁRIA"),
             QStringLiteral("NÃO INFORMADO. ESSA INFORMAÇÃO É RETIRADA DO CENTRO DE CUSTO LIGADO AO VEÍCULO."),
             noVeiculo + QStringLiteral("CENTROS DE CUSTO LIGADOS AO VEÍCULO "));
    if (branco(v.tipo))
        erro(dm, QStringLiteral("(10) TIPO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(v.subtipo))
        erro(dm, QStringLiteral("(10) SUBTIPO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(v.marca))
        erro(dm, QStringLiteral("(10) MARCA SEM INFORMAÇÃO!"), kNaoInformado, informar);
    if (branco(v.modelo))
        erro(dm, QStringLiteral("(10) MODELO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(campo(v.cds, "ANO")))
        erro(dm, QStringLiteral("(10) ANO DO VEÍCULO"), kNaoInformado, informar);
    if (branco(v.situacao))
        erro(dm, QStringLiteral("(10) SITUAÇÃO"), kNaoInformado,
             noVeiculo + QStringLiteral("CAMPO VÍNCULO DA ABA TRIBUNAL DE CONTAS "));
}

// Commitment data is read just for origin "2", a purchase. For a stock issue, origin "1", the
// fields stay unfilled even when the query brought a commitment along; a year that sends it has to
// call Ler_Empenho itself.
void Ler_Gasto(TValoresGasto& v)
{
    auto c = [&v](const char* nome) { return campo(v.cds, nome); };
    v.unidade = c("CODUNIDADE");
    if (c("ORIGEM") == QLatin1String("2"))
        Ler_Empenho(v);
    v.tipoGasto = c("TIPOPRO_TCE").left(2);
}

// Needs the columns CODUNIDADEEMPENHO, NROEMPENHO and DTEMPENHO, which Abrir_Gastos gives in each
// of its parts, as nulls when a stock issue has no commitment.
void Ler_Empenho(TValoresGasto& v)
{
    v.unidadeEmpenho = campo(v.cds, "CODUNIDADEEMPENHO");
    v.numero = campo(v.cds, "NROEMPENHO");
    // A number that is not there stays empty: zeros would name a
    // commitment 0.
    if (!CVCBaixa40_::branco(v.numero))
        v.numero = Completa_Zeros(v.numero, v.dm.tamanhoEmp);
    v.dataEmpenho = CamposCds::data(v.cds, "DTEMPENHO");
}

// Takes the values as Ler_Gasto left them. The unit's message ends with ondeUnidade because the
// place where it is corrected depends on the year.
void Verificar_Empenho(const TValoresGasto& v, const QString& ondeUnidade)
{
    using namespace CVCBaixa40_;
    TModuloGerador& dm = v.dm;
    // Only a purchase must have a commitment. All three checks share one reason, since unit,
    // number and date come from the same link on the requisition and tend to go missing together.
    if (campo(v.cds, "ORIGEM") == QLatin1String("2")) {
        const QString motivo =
            QStringLiteral("POSSÍVEL MOTIVO: NÚMERO DO EMPENHO (NÚMERO AO LADO DIREITO DO TEXTO "
                           "\"Nº EMPENHO\") OU ID DO EMPENHO (NÚMERO ABAIXO DO TEXTO \"Nº EMPENHO\") "
                           "NÃO FORAM INFORMADOS NA REQUISIÇÃO: ")
            + campo(v.cds, "REQUISICAO") + QStringLiteral(".");
        if (branco(v.unidadeEmpenho))
            erro(dm, QStringLiteral("(20) UNIDADE DO EMPENHO"), kNaoInformado, motivo);
        if (branco(v.numero))
            erro(dm, QStringLiteral("(20) NÚMERO DO EMPENHO"), kNaoInformado, motivo);
        if (Data_Vazia(v.dataEmpenho))
            erro(dm, QStringLiteral("(20) DATA DO EMPENHO"), kNaoInformado, motivo);
    }
    // Outside the test of origin: a stock issue needs the unit of its vehicle as much as a
    // purchase does.
    if (branco(v.unidade))
        erro(dm, QStringLiteral("(20) CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
             QStringLiteral("NÃO INFORMADO. VEÍCULO PLACA: ") + campo(v.cds, "PLACA") + QStringLiteral(" "),
             ondeUnidade);
}

namespace Campos10 {
// The functions of this group each give one field of record 10, from the prepared values or
// straight from the row. Registro10 holds pointers to them, so the signature has to stay the same
// for all.
QString orgao(const TValoresVeiculo& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresVeiculo& v) { return v.unidade; }
QString veiculo(const TValoresVeiculo& v) { return v.veiculo; }
QString tipoVeiculo(const TValoresVeiculo& v) { return v.tipo; }
QString subtipo(const TValoresVeiculo& v) { return v.subtipo; }
// Same column as modelo, cut at 100 instead of 50: a model text of 70 characters is whole here and
// shortened there.
QString descricao(const TValoresVeiculo& v) { return Preparado(campo(v.cds, "MODELO"), 100); }
QString marca(const TValoresVeiculo& v) { return v.marca; }
QString modelo(const TValoresVeiculo& v) { return v.modelo; }
QString ano(const TValoresVeiculo& v) { return campo(v.cds, "ANO"); }
// For type "03" plate, chassis and renavam are sent. For any other type the three stay empty,
// although Verificar_Veiculo still asks for the plate.
QString placa(const TValoresVeiculo& v) { return v.automotor ? campo(v.cds, "PLACA") : QString(); }
QString chassi(const TValoresVeiculo& v) { return v.automotor ? Preparado(campo(v.cds, "CHASSI"), 30) : QString(); }
QString renavam(const TValoresVeiculo& v) { return v.automotor ? campo(v.cds, "RENAVAM") : QString(); }
QString serieChassi(const TValoresVeiculo& v)
{
    // The reverse of chassi over the same column: type "03" sends it as the chassis, up to 30
    // characters, and the other types send it as the serial number, up to 20. The two fields are
    // never filled together.
    return v.automotor ? QString() : Preparado(campo(v.cds, "CHASSI"), 20);
}
QString situacao(const TValoresVeiculo& v) { return v.situacao; }
QString tipoDocumento(const TValoresVeiculo& v) { return v.tipoDocumento; }
QString nroDocumento(const TValoresVeiculo& v) { return v.nroDocumento; }
QString deslocamento(const TValoresVeiculo& v) { return campo(v.cds, "DESLOCAMENTO_TCE").left(2); }
} // namespace Campos10

namespace Campos20 {
// Fields of record 20, over the values Ler_Gasto prepared. The commitment's unit, number and date
// are empty unless Ler_Empenho was called for the row.
QString orgao(const TValoresGasto& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresGasto& v) { return v.unidade; }
QString veiculo(const TValoresGasto& v) { return campo(v.cds, "CODVEICULO"); }
QString origem(const TValoresGasto& v) { return campo(v.cds, "ORIGEM"); }
QString unidadeEmpenho(const TValoresGasto& v) { return v.unidadeEmpenho; }
QString numero(const TValoresGasto& v) { return v.numero; }
QString dataEmpenho(const TValoresGasto& v) { return Somente_Numeros(v.dataEmpenho); }
QString anteriorJaneiroInicial(const TValoresGasto& v)
{
    // January starts from the vehicle's KMINICIAL, the other months from the expense's KMANTERIOR.
    // KMANTERIOR and KMATUAL are not among the fixed columns of Abrir_Gastos, so the year's own
    // columns in TGastos must bring them.
    return Inteiro(v.cds, v.dm.mesAtu == QLatin1String("01") ? "KMINICIAL" : "KMANTERIOR");
}
QString atual(const TValoresGasto& v) { return Inteiro(v.cds, "KMATUAL"); }
QString tipoGasto(const TValoresGasto& v) { return v.tipoGasto; }
QString quantidade(const TValoresGasto& v)
{
    // Four decimals, to agree with the field's type VL4 in Registro20. The value of the expense
    // below goes as VL.
    return Formata_Valor(v.cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4);
}
QString valor(const TValoresGasto& v) { return CamposCds::valorArredondado(v.cds, "VALOR"); }
QString pecas(const TValoresGasto& v) { return Preparado(campo(v.cds, "DISC1"), 50); }
} // namespace Campos20

namespace CVCBaixa40_ {
// Fields of records 30 and 40. Unit, vehicle and body are shared by both, so the queries of
// Abrir_Rotas and Abrir_Baixas must give those columns the same names.
QString unidade(const TValoresLinha& v) { return linha(v, "CODUNIDADE"); }
QString veiculo(const TValoresLinha& v) { return linha(v, "CODVEICULO"); }
QString escola(const TValoresLinha& v) { return linha(v, "NOME_ESTAB"); }
QString localidade(const TValoresLinha& v) { return linha(v, "LOCALIDADE"); }
QString dias(const TValoresLinha& v) { return linha(v, "QTD_DIAS"); }
QString distancia(const TValoresLinha& v) { return CamposCds::valorArredondado(v.cds, "DISTANCIA"); }
QString passageiros(const TValoresLinha& v) { return linha(v, "NRO_PASSAG"); }
QString turno(const TValoresLinha& v) { return linha(v, "TURNO"); }
QString orgaoLinha(const TValoresLinha& v) { return v.dm.CodigoSicom; }
QString tipoBaixa(const TValoresLinha& v) { return linha(v, "TIPO_BAIXA"); }
// Only for the write-off of kind 99.
QString descricaoBaixa(const TValoresLinha& v)
{
    // A description typed under another kind is dropped from the file. The kind is trimmed for the
    // comparison, so "99 " still counts.
    return linha(v, "TIPO_BAIXA").trimmed() == QLatin1String("99") ? Preparado(linha(v, "DESCR_BAIXA"), 50) : QString();
}
QString dataBaixa(const TValoresLinha& v) { return CamposCds::data(v.cds, "DTBAIXA"); }
} // namespace CVCBaixa40_

const TTabelaCampos<TValoresVeiculo>& Registro10()
{
    using namespace Campos10;
    // Built on the first call and then shared by reference. The name "TIPODOCUMENTO" is also what
    // tipoDocumentoDaTabela looks for: renamed here, the owner's check would quietly fall back on
    // v.tipoDocumento.
    static const TTabelaCampos<TValoresVeiculo> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "CODVEICULO", .tipo = u"ST", .tamanho = 10, .valor = veiculo},
        {.nome = "TPVEICULO", .tipo = u"ST", .tamanho = 2, .valor = tipoVeiculo},
        {.nome = "SUBTIPOVEICULO", .tipo = u"ST", .tamanho = 2, .valor = subtipo},
        {.nome = "DESCVEICULO", .tipo = u"ST", .tamanho = 100, .valor = descricao},
        {.nome = "MARCA", .tipo = u"ST", .tamanho = 50, .valor = marca},
        {.nome = "MODELO", .tipo = u"ST", .tamanho = 50, .valor = modelo},
        {.nome = "ANO", .tipo = u"ST", .tamanho = 4, .valor = ano},
        {.nome = "PLACA", .tipo = u"ST", .tamanho = 8, .valor = placa},
        {.nome = "CHASSI", .tipo = u"ST", .tamanho = 30, .valor = chassi},
        {.nome = "NRORENAVAM", .tipo = u"ST", .tamanho = 14, .valor = renavam},
        {.nome = "NROSERIE", .tipo = u"ST", .tamanho = 20, .valor = serieChassi},
        {.nome = "SITUACAO", .tipo = u"ST", .tamanho = 2, .valor = situacao},
        {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = tipoDocumento},
        {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = nroDocumento},
        {.nome = "TPDESLOCAMENTO", .tipo = u"ST", .tamanho = 2, .valor = deslocamento},
    };
    return t;
}

const TTabelaCampos<TValoresGasto>& Registro20()
{
    using namespace Campos20;
    // The last field is the constant "1" and reads nothing from the row. The commitment's date is
    // a plain text field of 8, which is why its function strips the date to digits beforehand.
    static const TTabelaCampos<TValoresGasto> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "codVeiculo", .tipo = u"ST", .tamanho = 10, .valor = veiculo},
        {.nome = "origemGasto", .tipo = u"ST", .tamanho = 1, .valor = origem},
        {.nome = "codUnidadeSubEmpenho", .tipo = u"ST", .tamanho = 8, .valor = unidadeEmpenho},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = numero},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = dataEmpenho},
        {.nome = "marcacaoInicial", .tipo = u"ST", .tamanho = 7, .valor = anteriorJaneiroInicial},
        {.nome = "marcacaoFinal", .tipo = u"ST", .tamanho = 7, .valor = atual},
        {.nome = "tipoGasto", .tipo = u"ST", .tamanho = 2, .valor = tipoGasto},
        {.nome = "qtdeUtilizada", .tipo = u"VL4", .tamanho = 14, .valor = quantidade},
        {.nome = "vlGasto", .tipo = u"VL", .tamanho = 14, .valor = valor},
        {.nome = "dscPecasServicos", .tipo = u"ST", .tamanho = 50, .valor = pecas},
        {.nome = "atestadoControle", .tipo = u"ST", .tamanho = 1, .valor = Fixo<u'1'>},
    };
    return t;
}

const TTabelaCampos<TValoresLinha>& Registro30()
{
    using namespace CVCBaixa40_;
    // Gravar_Registros and Descrever call this table directly, so a change here reaches each year
    // that uses them. For records 10 and 20 the year gives its own table through TAno.
    static const TTabelaCampos<TValoresLinha> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'3', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgaoLinha},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "codVeiculo", .tipo = u"ST", .tamanho = 10, .valor = veiculo},
        {.nome = "nomeEstabelecimento", .tipo = u"ST", .tamanho = 250, .valor = escola},
        {.nome = "localidade", .tipo = u"ST", .tamanho = 250, .valor = localidade},
        {.nome = "qtdeDiasRodados", .tipo = u"ST", .tamanho = 2, .valor = dias},
        {.nome = "distanciaEstabelecimento", .tipo = u"VL", .tamanho = 11, .valor = distancia},
        {.nome = "numeroPassageiros", .tipo = u"ST", .tamanho = 5, .valor = passageiros},
        {.nome = "turnos", .tipo = u"ST", .tamanho = 2, .valor = turno},
    };
    return t;
}

const TTabelaCampos<TValoresLinha>& Registro40()
{
    using namespace CVCBaixa40_;
    // Direct like Registro30, not chosen by the year. The date is declared DS here, so dataBaixa
    // passes it on without reducing it to digits.
    static const TTabelaCampos<TValoresLinha> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'4', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgaoLinha},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "codVeiculo", .tipo = u"ST", .tamanho = 10, .valor = veiculo},
        {.nome = "tipoBaixa", .tipo = u"ST", .tamanho = 2, .valor = tipoBaixa},
        {.nome = "descBaixa", .tipo = u"ST", .tamanho = 50, .valor = descricaoBaixa},
        {.nome = "dtBaixa", .tipo = u"DS", .tamanho = 8, .valor = dataBaixa},
    };
    return t;
}

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString cvc = QStringLiteral("CVC");
    // The leading :: is needed, since the plain name would find this function first and hide the
    // global one that describes a single table. The year's two tables are dereferenced, so both
    // pointers must be set.
    return {::Descrever(cvc, QStringLiteral("10"), *tabelas.registro10),
            ::Descrever(cvc, QStringLiteral("20"), *tabelas.registro20),
            ::Descrever(cvc, QStringLiteral("30"), Registro30()), ::Descrever(cvc, QStringLiteral("40"), Registro40())};
}

namespace CVCBaixa40_ {
// The registrations as their send-date stamp reads them.
EnvioNoMes::TCadastro registrosCvc() { return {"VEICULO_TCE", "CODIGO", "DT_INSERIR", "DTENVIO_TCE", true}; }

// The vehicle's code in the file: its court code, else its plate (over v).
QString veiculoTCE() { return QStringLiteral("COALESCE(NULLIF(TRIM(v.CODTCE), ''), v.PLACA)"); }

// The base of the bindings: periodo, Abrir_Gastos and Abrir_Rotas start from this list and add
// their own parameters.
TModuloGerador::TValores entidade(const TModuloGerador& dm)
{
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
}

// For statements that name all three parameters. One that has no :INICIO and :FIM takes entidade
// instead, as Abrir_Registros does when it has no condition.
TModuloGerador::TValores periodo(const TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    TModuloGerador::TValores v = entidade(dm);
    v.push_back({QStringLiteral("INICIO"), Variant(inicio)});
    v.push_back({QStringLiteral("FIM"), Variant(fim)});
    return v;
}

// The registrations of the entity's cost centres with their vehicle.
QString registros()
{
    // Gives the aliases vt, v, cc and tu that the callers' column lists and conditions rely on.
    // Vehicle and cost centre are inner joins, so a registration lacking either is left out; the
    // unit is a left join, so a registration without one stays. Callers append further joins or
    // WHERE directly, hence the closing space.
    return QStringLiteral("FROM VEICULO_TCE vt JOIN VEICULO v ON v.PLACA = vt.PLACA "
                          "JOIN CENTROCUSTO cc ON cc.CODCCUSTO = vt.CODCCUSTO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("cc"))
           + QStringLiteral("LEFT JOIN TABUNIDADE tu ON tu.PK_TABUNIDADE = cc.FK_TABUNIDADE ");
}

// The unit of the registration of the plate `placa` on the cost centre
// `centro`, else `unidade`.
QString unidadeDoRegistro(const char* placa, const char* centro, const QString& unidade)
{
    // With several registrations of a plate on one centre, the lowest CODIGO is taken. If that one
    // has no unit code the result is `unidade`, not the next registration's code. `placa` and
    // `centro` are column expressions of the outer query, spliced in as SQL, not values.
    return QStringLiteral(
               "COALESCE((SELECT FIRST 1 NULLIF(TRIM(vt.CODLO_TCE), '') FROM VEICULO_TCE vt WHERE vt.PLACA = ")
           + QLatin1String(placa) + QStringLiteral(" AND vt.CODCCUSTO = ") + QLatin1String(centro)
           + QStringLiteral(" ORDER BY vt.CODIGO), ") + unidade + QStringLiteral(") AS CODUNIDADE");
}
} // namespace CVCBaixa40_

// A registration counts in the month it was inserted until it is stamped; from then on the stamp
// alone decides. One inserted on 10 March but stamped 1 February is listed in February and no
// longer in March. The OR is bare, so whoever joins it to other conditions must wrap it, as
// Abrir_Registros does.
QString Do_Periodo()
{
    return QStringLiteral("(vt.DT_INSERIR BETWEEN :INICIO AND :FIM AND vt.DTENVIO_TCE IS NULL) "
                          "OR vt.DTENVIO_TCE BETWEEN :INICIO AND :FIM");
}

void Abrir_Registros(TModuloGerador& dm, const QString& unidade, const QString& colunas, const QString& condicao,
                     const QDate& inicio, const QDate& fim)
{
    // `unidade` is an expression without alias, and `colunas`, when not empty, must end in a comma
    // because v.VINCULO_TCE follows at once. The condition goes in parentheses so that an OR
    // inside it cannot escape the entity's filter.
    const QString sql =
        QStringLiteral("SELECT DISTINCT vt.CODIGO, v.PLACA, ") + CVCBaixa40_::veiculoTCE()
        + QStringLiteral(" AS CODVEICULO, ") + unidade
        + QStringLiteral(" AS CODUNIDADE, v.TIPO_TCE, v.SUBTIPO_TCE, v.MODELO, m.DESCRICAO_MAR, v.ANO, v.CHASSI, "
                         "v.RENAVAM, ")
        + colunas + QStringLiteral("v.VINCULO_TCE, v.DESLOCAMENTO_TCE, f.CODIF, f.CODTIP, f.AUDESP_NUMERO ")
        + CVCBaixa40_::registros()
        + QStringLiteral("LEFT JOIN VEICULO_MARCA m ON m.CODIGO_MAR = v.CODIGO_MARCA_VEI "
                         "LEFT JOIN DESFOR f ON f.CODIF = v.CODIF_TERCEIRO WHERE cc.EMPRESA = :EMPRESA ")
        + (condicao.isEmpty() ? QString() : QStringLiteral("AND (") + condicao + QStringLiteral(") "))
        + QStringLiteral("ORDER BY vt.CODIGO");
    // Without a condition all of the entity's registrations are listed and the statement has no
    // dates, so :INICIO and :FIM are bound only when there is a condition to use them.
    TModuloGerador::TValores valores =
        condicao.isEmpty() ? CVCBaixa40_::entidade(dm) : CVCBaixa40_::periodo(dm, inicio, fim);
    // Com_Envios brings in the stamps Marcar_Envio kept in memory, so the marking must come before
    // this call. "vt" has to remain the alias registros() gives the registrations.
    dm.Abrir_Consulta(EnvioNoMes::Com_Envios(dm, sql, QStringLiteral("vt"), CVCBaixa40_::registrosCvc(), valores),
                      dm.CdsAux, valores);
}

// Joins three parts with UNION ALL: stock issues paid in the month, purchases paid in the month
// with a commitment of that month or earlier, and purchases committed in the month but paid in an
// earlier one. A purchase is therefore sent once, in the later of its two months. One without a
// payment date falls in none, as its comparisons are null.
void Abrir_Gastos(TModuloGerador& dm, const TGastos& g, const QDate& inicio)
{
    // Columns of the inner query, read from the tables themselves. g.item goes last and must not
    // end in a comma, because either ", r.DTPAG" or " FROM" follows it.
    const QString item = QStringLiteral("r.PK_REQUI, r.REQUI AS REQUISICAO, i.PLACA, ") + CVCBaixa40_::veiculoTCE()
                         + QStringLiteral(" AS CODVEICULO, ")
                         + CVCBaixa40_::unidadeDoRegistro("i.PLACA", "i.CODCCUSTO", g.unidade)
                         + QStringLiteral(", e.CADPRO AS CODITEM, e.TIPOPRO_TCE, e.DISC1, v.KMINICIAL, ") + g.item;
    // The same columns seen from outside, through the derived table x. Here g.colunas must end in
    // a comma, since the ORIGEM column follows. Its entries have to match those of g.item by name.
    const QString colunas = QStringLiteral("x.PK_REQUI, x.REQUISICAO, x.PLACA, x.CODVEICULO, x.CODUNIDADE, x.CODITEM, "
                                           "x.TIPOPRO_TCE, x.DISC1, x.KMINICIAL, ")
                            + g.colunas;
    // The vehicle is a left join, so an item with an unknown plate survives until a condition
    // removes it. The cost centre is an inner join, since it is what ties the item to the entity.
    const QString itens = QStringLiteral(" FROM REQUI r JOIN ICADREQ i ON i.ID_REQUI = r.PK_REQUI "
                                         "LEFT JOIN VEICULO v ON v.PLACA = i.PLACA "
                                         "JOIN CENTROCUSTO cc ON cc.CODCCUSTO = i.CODCCUSTO ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("cc"))
                          + QStringLiteral("LEFT JOIN CADEST e ON e.CADPRO = i.CADPRO ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("e"))
                          + QStringLiteral("WHERE cc.EMPRESA = :EMPRESA ");
    // The item's plate, a vehicle's: an expense of no vehicle is none of
    // the fleet's.
    const QString comPlaca = QStringLiteral("AND COALESCE(TRIM(i.PLACA), '') <> '' AND v.PLACA IS NOT NULL ");
    // The plate's condition travels with the month's, so both parts chosen by payment date drop
    // expenses without a vehicle.
    const QString pagoNoMes =
        QStringLiteral("AND EXTRACT(MONTH FROM r.DTPAG) = :MES AND EXTRACT(YEAR FROM r.DTPAG) = :ANO ") + comPlaca;
    // The requisition's columns its commitment is read from (over x).
    const QString doPedido = QStringLiteral(", r.DTPAG, r.NEMPG_REQUI, ");
    // A purchase is an issue with a supplier on the requisition. g.empenhoCompra is evaluated
    // inside x, where r and i are visible, and its result is what the outer join to DESPES uses.
    const QString compra = QStringLiteral("SELECT ") + item + doPedido + g.empenhoCompra
                           + QStringLiteral(" AS PKEMP_COMPRA") + itens
                           + QStringLiteral("AND r.ENTR_SAID = 'S' AND r.CODIF IS NOT NULL ");
    // An empty unit court code is no code: a unit sent empty is a record the
    // court rejects, and body + "0" + unit name the same unit.
    const QString unidadeEmpenho =
        QStringLiteral("CAST(CASE WHEN dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%' "
                       "THEN COALESCE(NULLIF(TRIM(ta.CODTCE), ''), ta.ORGAO || '0' || ta.UNIDADE) "
                       "ELSE COALESCE(NULLIF(TRIM(tl.CODTCE), ''), tl.ORGAO || '0' || tl.UNIDADE) END AS VARCHAR(20)) "
                       "AS CODUNIDADEEMPENHO, ")
        + g.numeroEmpenho + QStringLiteral(" AS NROEMPENHO, ") + g.dataEmpenho + QStringLiteral(" AS DTEMPENHO FROM (");
    // The unit's expression ends in "FROM (", so a whole SELECT must follow, which doEmpenho
    // closes with ") x". It takes the unit of the commitment's CODLO_ANT for extra-budget lines of
    // accounts starting with 3211, else the budget line's. Body "02" and unit "01" without a court
    // code give "02001".
    const QString empenho = QStringLiteral("SELECT ") + colunas + QStringLiteral("CAST('2' AS VARCHAR(1)) AS ORIGEM, ")
                            + unidadeEmpenho;
    // The commitment's budget line and units (`juncao` the join of the
    // commitment and its line).
    const auto doEmpenho = [&](const QString& juncao) {
        // tl is the unit of the budget line and ta the one in the commitment's CODLO_ANT. Both are
        // left joins, so a unit that is not found leaves the field blank for Verificar_Empenho to
        // log instead of losing the expense.
        return QStringLiteral(") x ") + juncao + QStringLiteral(" DESPES d ON d.PKEMP = x.PKEMP_COMPRA ") + juncao
               + QStringLiteral(" DESDIS dd ON dd.FICHA = d.FICHA LEFT JOIN TABUNIDADE tl ON tl.CODLO = dd.CODLO ")
               + TModuloGerador::SQL_Da_Base(QStringLiteral("tl"))
               + QStringLiteral("LEFT JOIN TABUNIDADE ta ON ta.CODLO = d.CODLO_ANT ")
               + TModuloGerador::SQL_Da_Base(QStringLiteral("ta"));
    };
    // Purchases take the inner join and so need a commitment. Stock issues take the left join, or
    // typed nulls when the year gives no empenhoEstoque, because the parts of a UNION need the
    // same number of columns in the same places.
    const QString comEmpenho = doEmpenho(QStringLiteral("JOIN"));
    // A stock issue, with the year's commitment of it when it has one.
    const QString estoque =
        !g.empenhoEstoque.isEmpty()
            ? colunas + QStringLiteral("CAST('1' AS VARCHAR(1)) AS ORIGEM, ") + unidadeEmpenho
                  + QStringLiteral("SELECT ") + item + doPedido + g.empenhoEstoque + QStringLiteral(" AS PKEMP_COMPRA")
                  + itens + pagoNoMes + QStringLiteral("AND ") + g.estoque + doEmpenho(QStringLiteral("LEFT JOIN"))
            : colunas
                  + QStringLiteral("CAST('1' AS VARCHAR(1)) AS ORIGEM, CAST(NULL AS VARCHAR(20)) AS CODUNIDADEEMPENHO, "
                                   "CAST(NULL AS INTEGER) AS NROEMPENHO, CAST(NULL AS DATE) AS DTEMPENHO FROM (SELECT ")
                  + item + itens + pagoNoMes + QStringLiteral("AND ") + g.estoque + QStringLiteral(") x");
    // Year and month become one number so that dates compare by month across years: February 2024
    // is 2024 * 12 + 2 = 24290 and March is 24291.
    const QString mesPagamento = QStringLiteral("EXTRACT(YEAR FROM x.DTPAG) * 12 + EXTRACT(MONTH FROM x.DTPAG)");
    const QString mesEmpenho = QStringLiteral("EXTRACT(YEAR FROM d.DATAE) * 12 + EXTRACT(MONTH FROM d.DATAE)");
    // The stock part starts with its columns, so g.inicio has to supply the first SELECT, and
    // g.fim closes what it opened. The >= and < between the two purchase parts keep a purchase
    // from appearing in both. With compraSemPlaca the last part lets items without a vehicle
    // through, which semVeiculo then logs. UNION ALL keeps two identical items as two expenses.
    const QString sql =
        g.inicio + estoque + QStringLiteral(" UNION ALL ") + empenho + compra + pagoNoMes + comEmpenho
        + QStringLiteral("WHERE ") + mesPagamento + QStringLiteral(" >= ") + mesEmpenho + QStringLiteral(" UNION ALL ")
        + empenho + compra + (g.compraSemPlaca ? QString() : comPlaca) + comEmpenho
        + QStringLiteral("WHERE EXTRACT(MONTH FROM d.DATAE) = :MES AND EXTRACT(YEAR FROM d.DATAE) = :ANO AND ")
        + mesPagamento + QStringLiteral(" < ") + mesEmpenho + g.fim;
    // Month and year are bound as numbers because they are compared with EXTRACT; the routes'
    // month is text and bound from dm.mesAtu.
    TModuloGerador::TValores mes = CVCBaixa40_::entidade(dm);
    mes.push_back({QStringLiteral("MES"), Variant(qint64(inicio.month()))});
    mes.push_back({QStringLiteral("ANO"), Variant(qint64(inicio.year()))});
    dm.Abrir_Consulta(sql, dm.CdsAux1, mes);
}

TGastos Empenho_Da_Requisicao(TGastos g)
{
    // The aliases differ on purpose: the commitment's key is read inside the derived table, over
    // r, and its number outside, over x, where NEMPG_REQUI is among the columns carried out. g is
    // a copy, so the caller's own rules stay as they were.
    g.empenhoCompra = QStringLiteral("r.PKEMP_REQUI");
    g.numeroEmpenho = QStringLiteral("x.NEMPG_REQUI");
    return g;
}

void Abrir_Rotas(TModuloGerador& dm, const QString& unidade)
{
    // MES is text here, as r.MES stores it, unlike the number Abrir_Gastos binds under the same
    // name.
    TModuloGerador::TValores mes = CVCBaixa40_::entidade(dm);
    mes.push_back({QStringLiteral("MES"), Variant(dm.mesAtu)});
    // Falls back on the route's own plate, so the vehicle's code is filled even when no vehicle is
    // registered under it. The cost centre is found by the plate, so a vehicle on two centres of
    // the entity gives a line for each.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT r.PLACA, COALESCE(NULLIF(TRIM(v.CODTCE), ''), r.PLACA) AS CODVEICULO, ")
            + CVCBaixa40_::unidadeDoRegistro("r.PLACA", "cc.CODCCUSTO", unidade)
            + QStringLiteral(", r.NOME_ESTAB, r.LOCALIDADE, r.QTD_DIAS, r.DISTANCIA, r.NRO_PASSAG, r.TURNO "
                             "FROM ROTAS_ESCOLARES r JOIN CENTROCUSTO cc ON cc.PLACA = r.PLACA ")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("cc"))
            + QStringLiteral("LEFT JOIN VEICULO v ON v.PLACA = r.PLACA WHERE r.MES = :MES AND cc.EMPRESA = :EMPRESA "
                             "ORDER BY r.PLACA, r.PK_ROTAS_ESCOLARES"),
        dm.CdsAux2, mes);
}

void Abrir_Baixas(TModuloGerador& dm, const QString& unidade, const QDate& inicio, const QDate& fim)
{
    // The month is that of the write-off and has no link with the sending stamp, so a registration
    // sent long ago is still found. A null date never satisfies BETWEEN. `unidade` is an
    // expression over the aliases of registros(), without AS.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT vt.CODIGO, ") + CVCBaixa40_::veiculoTCE() + QStringLiteral(" AS CODVEICULO, ") + unidade
            + QStringLiteral(" AS CODUNIDADE, vt.TIPO_BAIXA, vt.DESCR_BAIXA, vt.DTBAIXA ") + CVCBaixa40_::registros()
            + QStringLiteral("WHERE cc.EMPRESA = :EMPRESA AND vt.DTBAIXA BETWEEN :INICIO AND :FIM "
                             "ORDER BY vt.DTBAIXA, vt.CODIGO"),
        dm.CdsAux3, CVCBaixa40_::periodo(dm, inicio, fim));
}

QSet<QString> Unidades(TModuloGerador& dm)
{
    QSet<QString> unidades;
    // A commitment without a unit of its own has its budget line's, which the
    // second part lists for every budget line: only the commitments with one
    // are joined to the units, each budget line and unit once, where every
    // commitment of every year was. A unit whose court code is empty is
    // stored under its body, "0" and unit, as the units' file sends it.
    const QString unidade = QStringLiteral("COALESCE(NULLIF(TRIM(tu.CODTCE), ''), tu.ORGAO || '0' || tu.UNIDADE)");
    // Covers the units of all entities, hence no parameters; the entity is part of the key. The
    // columns take their names from the first SELECT of the UNION, and those are the names read
    // below, so the other two must keep the same order.
    dm.Para_Cada_Linha(
        QStringLiteral("SELECT dd.EMPRESA, ") + unidade
            + QStringLiteral(" AS CODTCE, tu.CODLO FROM (SELECT DISTINCT d.FICHA, d.CODLO_ANT FROM DESPES d "
                             "WHERE d.CODLO_ANT IS NOT NULL) d JOIN DESDIS dd ON dd.FICHA = d.FICHA "
                             "JOIN TABUNIDADE tu ON tu.CODLO = d.CODLO_ANT "
                             "WHERE COALESCE(dd.EXTRA, 'N') <> 'S' OR dd.BALCO LIKE '3211%' "
                             "UNION SELECT dd.EMPRESA, ")
            + unidade
            + QStringLiteral(", tu.CODLO FROM DESDIS dd "
                             "JOIN TABUNIDADE tu ON tu.CODLO = dd.CODLO "
                             "WHERE COALESCE(dd.EXTRA, 'N') <> 'S' OR dd.BALCO LIKE '3211%' "
                             "UNION SELECT cc.EMPRESA, ")
            + unidade
            + QStringLiteral(", tu.CODLO FROM CENTROCUSTO cc "
                             "JOIN TABUNIDADE tu ON tu.CODLO = cc.PODER || cc.ORGAO || cc.UNIDADE"),
        {}, [&] {
            // Each unit goes in twice, under its court code and under its internal CODLO, so a
            // registration matches by either. Both are trimmed because registro10 trims the unit
            // before looking it up.
            const QString empresa = dm.Aux8(QStringLiteral("EMPRESA")).trimmed();
            unidades.insert(empresa + QLatin1Char('|') + dm.Aux8(QStringLiteral("CODTCE")).trimmed());
            unidades.insert(empresa + QLatin1Char('|') + dm.Aux8(QStringLiteral("CODLO")).trimmed());
        });
    return unidades;
}

// Brings forward registrations inserted after the month whose vehicle already has an expense or
// route in it, so that record 10 goes out with the lines that name the vehicle. For February, one
// inserted on 10 March and used on 5 February is stamped 1 February. `requisicoes` is a SQL
// condition over vt that may use :EMPRESA, :MES and :ANO.
void Marcar_Envio(TModuloGerador& dm, const QDate& inicio, const QString& requisicoes)
{
    QStringList codigos;
    // The stamp must still be null, so a registration already sent is never moved to another
    // month. The parentheses keep the OR between expenses and routes under that rule and under the
    // insertion date.
    dm.Para_Cada_Linha(
        QStringLiteral("SELECT DISTINCT vt.CODIGO FROM VEICULO_TCE vt WHERE vt.DTENVIO_TCE IS NULL "
                       "AND vt.DT_INSERIR >= :PROXIMO AND (")
            + requisicoes
            + QStringLiteral(" OR EXISTS (SELECT 1 FROM ROTAS_ESCOLARES re JOIN CENTROCUSTO cr ON cr.PLACA = re.PLACA "
                             "WHERE re.MES = :MESTEXTO AND cr.EMPRESA = :EMPRESA AND re.PLACA = vt.PLACA "
                             "AND cr.CODCCUSTO = vt.CODCCUSTO)) ORDER BY vt.CODIGO"),
        {{QStringLiteral("PROXIMO"), Variant(inicio.addMonths(1))},
         {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
         {QStringLiteral("MES"), Variant(qint64(inicio.month()))},
         {QStringLiteral("ANO"), Variant(qint64(inicio.year()))},
         {QStringLiteral("MESTEXTO"), Variant(dm.mesAtu)}},
        [&] { codigos << dm.Aux8(QStringLiteral("CODIGO")).trimmed(); });
    // Its selection of record 10 reads these as stamped, in memory: a run of
    // the log alone writes nothing to the base, and a real run's stamps are
    // not in its reading's view.
    EnvioNoMes::Guardar_Envios(dm, CVCBaixa40_::registrosCvc(), codigos);
    if (dm.Apenas_Log)
        return;
    // Each code a value of its own statement, never spliced into a list.
    std::vector<std::pair<QString, TModuloGerador::TValores>> comandos;
    for (const QString& codigo : codigos)
        comandos.push_back(
            {QStringLiteral("UPDATE VEICULO_TCE SET DTENVIO_TCE = :INICIO WHERE CODIGO = :CODIGO"),
             {{QStringLiteral("INICIO"), Variant(inicio)}, {QStringLiteral("CODIGO"), Variant(codigo.toLongLong())}}});
    // The pointer form of the cast gives null for a module that is not a TListasRemessa, so this
    // works with either kind. Gerar casts to a reference, which throws std::bad_cast instead.
    dm.Executar_Reparo(comandos, dynamic_cast<TListasRemessa*>(&dm) != nullptr);
}

void Marcar_Envio_Centro(TModuloGerador& dm, const QDate& inicio)
{
    // Asks for the same plate and the same cost centre: a vehicle registered on two centres has
    // just the registration of the centre that used it stamped. The parameters named here are the
    // ones Marcar_Envio binds.
    Marcar_Envio(dm, inicio,
                 QStringLiteral("EXISTS (SELECT 1 FROM ICADREQ i JOIN REQUI r ON r.PK_REQUI = i.ID_REQUI "
                                "JOIN CENTROCUSTO cc ON cc.CODCCUSTO = i.CODCCUSTO "
                                "WHERE cc.EMPRESA = :EMPRESA AND i.PLACA = vt.PLACA AND i.CODCCUSTO = vt.CODCCUSTO "
                                "AND EXTRACT(MONTH FROM r.DTPAG) = :MES AND EXTRACT(YEAR FROM r.DTPAG) = :ANO)"));
}

void Gravar_Registros(TModuloGerador& dm, const TAno& ano,
                      const std::function<void(const QString& codif)>& proprietario,
                      const TRegistrosProprios& proprios)
{
    // The dates arrive as text such as "01.02.2024". Any other layout gives an invalid QDate,
    // which would then go into every query of the month.
    const QDate inicio = QDate::fromString(dm.DataINI, QStringLiteral("dd.MM.yyyy"));
    const QDate fim = QDate::fromString(dm.DataFIM, QStringLiteral("dd.MM.yyyy"));
    // The order matters: the selection of record 10 reads the stamps this leaves. Selected first,
    // a registration brought forward would be missing while its expenses were written.
    ano.marcar(dm, inicio);
    ano.selecionar(dm, inicio, fim);
    // The set serves the common record 10 alone, so a year with its own is spared the query.
    const QSet<QString> unidades = proprios.registro10 ? QSet<QString>() : Unidades(dm);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        // Reported for any registration linked to a supplier, whatever the vehicle's situation,
        // and before its line is written. The same supplier may be reported several times, once
        // per vehicle.
        const QString codif = campo(dm.CdsAux, "CODIF");
        if (!codif.isEmpty())
            proprietario(codif);
        if (proprios.registro10)
            proprios.registro10(dm, ano);
        else
            CVCBaixa40_::registro10(dm, ano, unidades);
        // Counting is done here for the common and the year's own records alike, so a function in
        // TRegistrosProprios must not count its line again.
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    // Next is in the loop's header so that the continue below still moves to the following row; at
    // the end of the body, a skipped expense would repeat forever.
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        // Comes before the choice of record, so a year's own record 20 never receives an expense
        // without a vehicle. Such a row is not counted either: a month with nothing else ends as
        // an empty file.
        if (CVCBaixa40_::semVeiculo(dm))
            continue;
        if (proprios.registro20)
            proprios.registro20(dm, ano);
        else
            CVCBaixa40_::registro20(dm, ano);
        ++dm.Contador;
    }
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        // Routes go out as read, without checks, so a blank field in a route leaves no message
        // here.
        dm.Gravar_Linha(Formata_Registro(Registro30(), TValoresLinha{dm, dm.CdsAux2}), true);
        ++dm.Contador;
    }
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        CVCBaixa40_::registro40(dm, ano);
        ++dm.Contador;
    }
}

void Gerar(TModuloGerador& dm, const TAno& ano, const TRegistrosProprios& proprios)
{
    if (!dm.Abrir_Arquivo())
        return;
    // Must be zero before Gravar_Registros, which only adds to it: the total decides below whether
    // the file is sent as empty.
    dm.Contador = 0;
    // The module has to be a TListasRemessa as well, since the owners found in record 10 are
    // handed to its list of suppliers through the function below.
    TListasRemessa& listas = dynamic_cast<TListasRemessa&>(dm);
    Gravar_Registros(
        dm, ano, [&listas](const QString& codif) { listas.Adicionar_Fornecedor_Remessa(codif); }, proprios);
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace CVCBaixa40

std::vector<TRegraLida> CVCBaixa40::Regras(const TAno& ano, bool compraSemPlaca)
{
    const QString p = QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno");
    // The quotes show where a text begins and ends, so an empty one or one with a trailing space
    // can be told apart in the ledger.
    const auto entre = [](const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); };
    // compraSemPlaca arrives as an argument because it belongs to TGastos and not to TAno. A new
    // wording added to TAno appears in the ledger only if it is listed here too.
    return {TRegraLida{p, QStringLiteral("ondeUnidade"), entre(ano.ondeUnidade), TTipoRegra::Palavras},
            TRegraLida{p, QStringLiteral("ondeBaixa"), entre(ano.ondeBaixa), TTipoRegra::Palavras},
            Regra_Valor(QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TGastos"), "compraSemPlaca", compraSemPlaca)};
}
