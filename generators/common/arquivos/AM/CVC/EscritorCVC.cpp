// Records: registro10 (the vehicle), registro20 (its consumption), registro30
// (the school route), registro40 (the plate change), registro50 (the
// write-off).
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QStringList>
#include <cmath>

namespace CVC_ {

using CamposCds::campo;
using CamposCds::digitosData;

// A text of blanks alone counts as missing, so a column padded with spaces is reported just like
// an empty one. The test changes nothing in the value that is written.
bool branco(const QString& texto) { return texto.trimmed().isEmpty(); }

// Line breaks out, ";" to ",", cut.
QString limpo(const QString& texto, int tamanho)
{
    // The cut comes last: cutting first would count line breaks that are then removed and leave
    // the text shorter than the field allows. The swap of ";" is one character for one, so "A;B"
    // cut to 3 gives "A,B".
    return Troca_Caractere(Remove_Quebra_Linha(texto), QLatin1Char(';'), QLatin1Char(',')).left(tamanho);
}

// Whether `codigo` is one of the codes of the list `codigos` ("03,04"): a
// part of a code ("3", "0") or the comma is none, nor is an empty one.
bool umDe(const QString& codigo, const char* codigos)
{
    // The comparison is exact and does not trim: a code followed by a blank is not found, so
    // callers pass the code already cut to its two characters.
    return QString::fromLatin1(codigos).split(QLatin1Char(',')).contains(codigo);
}

// The integer part of a reading; empty when there is none.
QString inteiro(TClientDataSet& cds, const char* nome)
{
    // The fraction is dropped, not rounded: 12345.9 gives "12345". The conversion to qint64 also
    // keeps large readings in plain digits, since QString::number of the double 1234567 would give
    // "1.23457e+06". A null reading stays empty, so it can be told from a reading of 0.
    TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? QString() : QString::number(qint64(std::trunc(f.AsFloat())));
}

// One plate change of the audit log: the line the audit writes per changed
// field, "PLACA -> Old=<old> -> New=<new>", where an empty old value reads
// "Em branco" and a cleared new one "Apagou" (no plate change then).
struct TrocaPlaca {
    // An empty old plate means the vehicle had none before the change. Both texts may hold
    // leftovers when Ler_Troca_Placa returns false, so they are read only after it returns true.
    QString antiga, nova;
};

// Scans the log text line by line and lets the first complete plate line decide; later lines are
// not looked at. "PLACA -> Old=ABC1234 -> New=XYZ9876" gives "ABC1234" and "XYZ9876" and returns
// true. Without such a line the result is false and `troca` is left as it came.
bool Ler_Troca_Placa(const QString& log, TrocaPlaca& troca)
{
    static const QString kAntes = QStringLiteral("PLACA -> Old=");
    static const QString kDepois = QStringLiteral(" -> New=");
    static const QString kEmBranco = QStringLiteral("Em branco");
    // The text is copied first because replace works in place and `log` is const. Windows line
    // ends become plain ones so that one split serves both kinds.
    const QStringList linhas = QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        // The prefix must open the line, so a field whose name merely ends in PLACA does not pass.
        // This is stricter than the query of record 40, which accepts the text at any position.
        if (!linha.startsWith(kAntes))
            continue;
        // The search starts after the prefix. A line without the new value is passed over and the
        // scan goes on with the next one.
        const qsizetype depois = linha.indexOf(kDepois, kAntes.size());
        if (depois < 0)
            continue;
        // The length is the distance between the two marks. The prefix has 13 characters, so for
        // "PLACA -> Old=ABC1234 -> New=..." the second mark is at 20 and 20 - 13 = 7 characters
        // are taken.
        troca.antiga = linha.mid(kAntes.size(), depois - kAntes.size()).trimmed();
        troca.nova = linha.mid(depois + kDepois.size()).trimmed();
        // The audit's words for an empty value must not reach the file as a plate; record 40 tests
        // this text for emptiness to choose the vehicle's code.
        if (troca.antiga == kEmBranco)
            troca.antiga.clear();
        return !troca.nova.isEmpty() && troca.nova != kEmBranco && troca.nova != QLatin1String("Apagou");
    }
    return false;
}

// These two hold accented letters as UTF-8 bytes, so they are converted with fromUtf8; fromLatin1
// would turn each accented letter into two wrong ones.
const char* const kAbaTribunal = " EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS > ABA TRIBUNAL DE CONTAS ";
const char* const kCadastro = " EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS. ";

const QString kNaoInformado = QStringLiteral("NÃO INFORMADO.");

// Only writes to the log. The caller carries on after it, so a record with missing values is still
// written, with those fields as they are.
void Erro(TModuloGerador& dm, const QString& rotulo, const QString& descricao, const QString& onde)
{
    dm.Gravar_Log({rotulo, descricao, onde, false});
}

// The lines of the file, counted across its records.
struct Escritor {
    // Held by reference, as is the year's data below, so a writer must not outlive the call of
    // Gerar that builds it.
    TModuloGerador& dm;
    // What the year writes of an owner and of a write-off.
    const EscritorCVC::TAno& ano;
    // A file with no line at all carries the empty-file record.
    int linhas;

    void gravar(const QString& linha)
    {
        // Each record method writes through here, which is what makes the count reliable for the
        // empty-file test at the end of Gerar. A line written directly to `dm` would not be
        // counted.
        dm.Gravar_Linha(linha, true);
        ++linhas;
    }
    void registro10();
    void registro20();
    void registro30();
    void registro40(const TrocaPlaca& troca);
    void registro50();
};

// Works on the current row of CdsAux in three steps: derive the values, log what is missing or
// inconsistent, then write the line through the year's table. It does not move the dataset; the
// loop in Gerar does.
void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString veiculo = c("CODVEICULO");
    // The codes are cut to two characters here, before the checks, so that the checks and the
    // written line see the same text.
    const QString tipo = c("TIPO_TCE").left(2);
    const QString subtipo = c("SUBTIPO_TCE").left(2);
    const QString marca = limpo(c("DESCRICAO_MAR"), 50);
    const QString modelo = limpo(c("MODELO"), 50);
    const QString situacao = c("VINCULO_TCE").left(2);
    // This flag splits the identification in two groups that exclude each other: kind "03" fills
    // plate, chassis and RENAVAM and leaves the serial number empty, and another kind does the
    // opposite. The checks below follow the same split.
    const bool automotor = tipo.trimmed() == QLatin1String("03");
    const QString placa = automotor ? c("PLACA") : QString();
    const QString chassi = automotor ? limpo(c("CHASSI"), 30) : QString();
    const QString renavam = automotor ? c("RENAVAM") : QString();
    QString serie;
    // The chassis number is preferred and the asset number is used only when the chassis is blank.
    // The limit here is 20 characters, against 30 for the chassis of kind "03".
    if (!automotor)
        serie = limpo(branco(c("CHASSI")) ? c("PATRIMONIAL") : c("CHASSI"), 20);
    // Only "02" and "03" themselves are a third party's: a part of the text
    // "02, 03" such as "2" is not.
    const bool terceiro = situacao == QLatin1String("02") || situacao == QLatin1String("03");
    const QString codtip = c("CODTIP");
    QString tipoDocumento, nroDocumento;
    // For a vehicle that is not a third party's, both document fields stay empty even when a
    // supplier is linked to it. The codes are not copied across: "02" becomes "1", "01" becomes
    // "2" and "03" becomes "3". Another CODTIP leaves the type empty, which is reported further
    // down when there is a supplier.
    if (terceiro) {
        if (codtip == QLatin1String("02"))
            tipoDocumento = QStringLiteral("1");
        else if (codtip == QLatin1String("01"))
            tipoDocumento = QStringLiteral("2");
        else if (codtip == QLatin1String("03"))
            tipoDocumento = QStringLiteral("3");
        nroDocumento = Somente_Numeros(c("AUDESP_NUMERO"));
    }
    const QString deslocamento = c("DESLOCAMENTO_TCE").left(2);

    // Two pieces of advice are prepared because the missing values are filled in at two places:
    // the court's tab of the registration, or the registration itself.
    const QString informarTribunal =
        QStringLiteral("INFORMAR PARA VEÍCULO ") + veiculo + QString::fromUtf8(kAbaTribunal);
    const QString informarCadastro = QStringLiteral("INFORMAR PARA VEÍCULO ") + veiculo + QString::fromUtf8(kCadastro);
    if (branco(tipo))
        Erro(dm, QStringLiteral("(10) TIPO DO VEÍCULO"), kNaoInformado, informarTribunal);
    if (branco(subtipo))
        Erro(dm, QStringLiteral("(10) SUBTIPO DO VEÍCULO"), kNaoInformado, informarTribunal);
    // The subtype is one of its type's codes itself.
    static const std::pair<const char*, const char*> kSubtipos[] = {
        {"01", "01"}, {"02", "02"}, {"03", "03,04,05,06,07,08"}, {"04", "09,10,11,12,13,14,15,16,17"},
        {"05", "18,19,20,21,22,23,24,25"}, {"99", "99"},
    };
    // Type "03" with subtype "09" is logged, as "09" belongs to type "04". A blank subtype under a
    // listed type is logged twice, as missing above and as incompatible here. A type that is not
    // in the table matches no row and is not judged.
    for (const auto& [t, aceitos] : kSubtipos)
        if (tipo == QLatin1String(t) && !umDe(subtipo, aceitos))
            Erro(dm, QStringLiteral("(10) TIPO & SUBTIPO DO VEÍCULO  "), QStringLiteral("INCOMPATIVEIS"),
                 QStringLiteral("ACERTAR PARA VEÍCULO ") + veiculo + QString::fromUtf8(kAbaTribunal));
    if (branco(marca))
        Erro(dm, QStringLiteral("(10) MARCA SEM INFORMAÇÃO!"), kNaoInformado, informarCadastro);
    if (branco(modelo))
        Erro(dm, QStringLiteral("(10) MODELO DO VEÍCULO"), kNaoInformado, informarCadastro);
    // The year is tested straight from the dataset because Campos10::ano writes it from there too,
    // without a prepared copy.
    if (branco(c("ANO")))
        Erro(dm, QStringLiteral("(10) ANO DO VEÍCULO"), kNaoInformado, informarCadastro);
    if (branco(situacao))
        Erro(dm, QStringLiteral("(10) SITUAÇÃO"), kNaoInformado,
             QStringLiteral("INFORMAR PARA VEÍCULO ") + veiculo
                 + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS > CAMPO VÍNCULO DA ABA TRIBUNAL DE CONTAS "));
    if (!automotor && branco(serie))
        Erro(dm, QStringLiteral("(10) Nº DE SÉRIE"), kNaoInformado,
             QStringLiteral("INFORMAR PARA VEÍCULO ") + veiculo
                 + QStringLiteral(" EM: COMPRAS > FROTAS > CADASTRO DE VEÍCULOS. (Nº Patrimonial ou Chassi)"));
    if (automotor && branco(placa))
        Erro(dm, QStringLiteral("(10) PLACA"), kNaoInformado, informarCadastro);
    if (automotor && branco(chassi))
        Erro(dm, QStringLiteral("(10) CHASSI"), kNaoInformado, informarCadastro);
    if (automotor && branco(renavam))
        Erro(dm, QStringLiteral("(10) RENAVAM"), kNaoInformado, informarCadastro);
    // The type is reported only when a supplier is linked. Without one, both document fields are
    // empty and the next check alone speaks, so the log gets one message instead of two.
    if (terceiro && !branco(c("CODIF")) && branco(tipoDocumento))
        Erro(dm, QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + c("CODIF"),
             QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"));
    if (terceiro && branco(nroDocumento))
        Erro(dm, QStringLiteral("(10) NÚMERO DO DOCUMENTO DO FORNECEDOR"), kNaoInformado, informarTribunal);
    if (branco(deslocamento))
        Erro(dm, QStringLiteral("(10) TIPO DO DESLOCAMENTO"), kNaoInformado, informarTribunal);

    // The struct is filled by position and nearly all its members are texts, so swapping two of
    // them would still compile and put values in the wrong fields. Some fields, such as the year
    // and the description, are read from CdsAux while the line is formatted, so the row must still
    // be the current one.
    gravar(Formata_Registro(ano.tabelas.registro10,
                            EscritorCVC::TValoresVeiculo{dm, tipo, subtipo, marca, modelo, placa, chassi, renavam,
                                                         serie, situacao, tipoDocumento, nroDocumento, deslocamento}));
}

// Writes one group of the expenses selected in CdsAux1: the sums for a vehicle, origin, commitment
// and product. Its fields are laid out here and not in a year's table, so a change to them reaches
// each year that uses this writer.
void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux1;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString veiculo = c("CODVEICULO");
    const QString produto = c("CODITEM");
    // The query gives "1" to stock issues and "2" to purchases. Only a purchase has a commitment,
    // so for the others unit, number and date stay empty and are not reported.
    const bool comEmpenho = c("ORIGEM").trimmed() == QLatin1String("2");
    QString unidade, numero, dataEmpenho;
    if (comEmpenho) {
        unidade = c("CODUNIDADEEMPENHO");
        numero = c("NROEMPENHO");
        // An empty number is left empty on purpose: padded with zeros it would look present and
        // the check below would not report it.
        if (!branco(numero))
            numero = Completa_Zeros(numero, dm.tamanhoEmp);
        dataEmpenho = digitosData(cds, "DTEMPENHO");
    }
    const double quantidade = cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    const double valor = Arredonda(cds.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2);
    const QString tipoGasto = c("TIPOPRO_TCE").left(2);
    const QString verificarProduto = QStringLiteral("VERIFICAR PRODUTO CÓDIGO: ") + produto
                                     + QStringLiteral(" EM: COMPRAS > RELATÓRIOS > REQUISIÇÕES > LANLAÇÃO DE REQUISIÇÕES");
    // The quantity is judged at two decimals but written with four. 0.004 rounds to 0.00 and is
    // logged, though the line carries 0.0040; 0.006 rounds to 0.01 and passes. The value, in
    // contrast, is already rounded to two decimals before both its check and its writing.
    if (Arredonda(quantidade, 2) <= 0)
        Erro(dm, QStringLiteral("(20) QUANTIDADE UTILIZADA"), QStringLiteral("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO"),
             verificarProduto);
    if (valor <= 0)
        Erro(dm, QStringLiteral("(20) VALOR GASTO"), QStringLiteral("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO"),
             verificarProduto);
    if (branco(tipoGasto))
        Erro(dm, QStringLiteral("(20) TIPO DO GASTO"), kNaoInformado,
             QStringLiteral("INFORMAR PARA PRODUTO, CÓDIGO: ") + produto
                 + QStringLiteral(" EM: COMPRAS > CADASTROS > PRODUTOS > CADASTRO DE PRODUTOS > ABA \"TRIBUNAL DE "
                                  "CONTAS\", CAMPO \"TIPO DO PRODUTO\" "));
    // The three checks share one explanation because the three values come from the same
    // commitment; the message names product and vehicle so the requisition can be found.
    if (comEmpenho) {
        const QString motivo =
            QStringLiteral("POSSÍVEL MOTIVO: NÚMERO DO EMPENHO (NÚMERO AO LADO DIREITO DO TEXTO \"Nº EMPENHO\") OU ID "
                           "DO EMPENHO (NÚMERO ABAIXO DO TEXTO \"Nº EMPENHO\") NÃO FORAM INFORMADOS  PRODUTO CÓDIGO: ")
            + produto + QStringLiteral(" DO VEÍCULO: ") + veiculo + QStringLiteral(".");
        if (branco(unidade))
            Erro(dm, QStringLiteral("(20) UNIDADE DO EMPENHO"), kNaoInformado, motivo);
        if (branco(numero))
            Erro(dm, QStringLiteral("(20) NÚMERO DO EMPENHO"), kNaoInformado, motivo);
        if (Data_Vazia(dataEmpenho))
            Erro(dm, QStringLiteral("(20) DATA DO EMPENHO"), kNaoInformado, motivo);
    }
    // The first reading is the vehicle's initial one in January and the previous requisition's in
    // the other months. The month is compared as text, so it has to come as "01" and not "1". A
    // missing reading gives an empty field, not a zero.
    gravar(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
           + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + Formata_Campo(QStringLiteral("ST"), 10, veiculo)
           + Formata_Campo(QStringLiteral("ST"), 1, c("ORIGEM"))
           + Formata_Campo(QStringLiteral("ST"), 8, unidade)
           + Formata_Campo(QStringLiteral("ST"), 22, numero)
           + Formata_Campo(QStringLiteral("ST"), 8, dataEmpenho)
           + Formata_Campo(QStringLiteral("ST"), 7,
                           inteiro(cds, dm.mesAtu == QLatin1String("01") ? "KMINICIAL" : "KMANT"))
           + Formata_Campo(QStringLiteral("ST"), 7, inteiro(cds, "KMATUAL"))
           + Formata_Campo(QStringLiteral("ST"), 2, tipoGasto)
           + Formata_Campo(QStringLiteral("VL4"), 14, Formata_Valor(quantidade, 4))
           + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(valor, 2))
           + Formata_Campo(QStringLiteral("ST"), 50, limpo(c("DISC1"), 50)));
}

void Escritor::registro30()
{
    TClientDataSet& cds = dm.CdsAux2;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    // The route is written as selected, with no check of its own. The vehicle code already falls
    // back to the route's plate in the query when the vehicle is unknown or has no court code.
    gravar(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
           + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + Formata_Campo(QStringLiteral("ST"), 10, c("CODVEICULO"))
           + Formata_Campo(QStringLiteral("ST"), 250, c("NOME_ESTAB"))
           + Formata_Campo(QStringLiteral("ST"), 250, c("LOCALIDADE"))
           + Formata_Campo(QStringLiteral("ST"), 2, c("QTD_DIAS"))
           + Formata_Campo(QStringLiteral("VL"), 11,
                           Formata_Valor(cds.FieldByName(QStringLiteral("DISTANCIA")).AsFloat(), 2))
           + Formata_Campo(QStringLiteral("ST"), 5, c("NRO_PASSAG"))
           + Formata_Campo(QStringLiteral("ST"), 2, c("TURNO")));
}

// The vehicle (CdsAux4) of the entity that now carries the new plate.
void Escritor::registro40(const TrocaPlaca& troca)
{
    // The court code, else the plate the court knew the vehicle by (the
    // new one for a vehicle that had none).
    QString codigo = campo(dm.CdsAux4, "CODTCE");
    // The query returns only the court code, null when blank, and does not fall back to the
    // vehicle's plate as the other records do: by now that plate is the new one. A change from
    // ABC1234 to XYZ9876 without a court code is therefore sent under ABC1234.
    if (codigo.isEmpty())
        codigo = troca.antiga.isEmpty() ? troca.nova : troca.antiga;
    gravar(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("40"))
           + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + Formata_Campo(QStringLiteral("ST"), 10, codigo)
           + Formata_Campo(QStringLiteral("ST"), 8, troca.nova));
}

void Escritor::registro50()
{
    TClientDataSet& cds = dm.CdsAux5;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString veiculo = c("CODVEICULO");
    const QString tipoBaixa = c("TIPO_BAIXA");
    if (branco(tipoBaixa))
        Erro(dm, QStringLiteral("TIPO DE BAIXA"), QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo, ano.ondeBaixa);
    // The year's extra check is optional, and calling an empty std::function would throw. It gets
    // the dataset on its current row and must leave it there, since the line below still reads
    // from it.
    if (ano.baixa)
        ano.baixa(cds, veiculo);
    // Only the vehicle and the type are handed over; the description and the date are read from
    // CdsAux5 by the functions of Campos50.
    gravar(Formata_Registro(ano.tabelas.registro50, EscritorCVC::TValoresBaixa{dm, veiculo, tipoBaixa}));
}

// The walk of the file, from its opening to its closing.
void Gerar(TModuloGerador& dm, const EscritorCVC::TAno& ano, const EscritorCVC::TRegrasCVC& regras)
{
    using TValores = TModuloGerador::TValores;
    // When the file does not open, nothing is selected or written and Fechar_Arquivo is not
    // called.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Codigo_Requisicao();
    Escritor e{dm, ano, 0};
    // The entity is a parameter of each selection but the audit log's; the lists below start as
    // copies of this one and add their own.
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    TValores periodo = entidade;
    // The period's limits are kept as text in day.month.year order and are turned into real dates
    // here. A text of another shape would give an invalid QDate.
    periodo.emplace_back(QStringLiteral("INICIO"), Variant(QDate::fromString(dm.DataINI, QStringLiteral("dd.MM.yyyy"))));
    periodo.emplace_back(QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, QStringLiteral("dd.MM.yyyy"))));
    TValores veiculos = entidade;
    // The year's rule does two things: it returns a condition on the vehicle `v` and appends the
    // parameters that condition needs. It has to run before the query is opened, and its text must
    // end in "AND ", because the entity's condition is joined right after it.
    const QString doAno = regras.veiculos10(dm, veiculos);
    // A vehicle of the entity: linked to one of its cost centres, or carried
    // by one.
    const QString daEntidade =
        QStringLiteral("(EXISTS (SELECT 1 FROM veiculo_tce xt JOIN centrocusto xc ON xc.codccusto = xt.codccusto "
                       "WHERE xt.placa = v.placa AND xc.empresa = :EMPRESA ")
        + dm.SQL_Da_Base(QStringLiteral("xc"))
        + QStringLiteral(") OR EXISTS (SELECT 1 FROM centrocusto xp WHERE xp.placa = v.placa AND xp.empresa = :EMPRESA ")
        + dm.SQL_Da_Base(QStringLiteral("xp")) + QStringLiteral("))");

    // Record 10: the active vehicles of the year's selection.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT v.placa, COALESCE(NULLIF(TRIM(v.codtce), ''), v.placa) AS codveiculo, "
                                     "v.tipo_tce, v.subtipo_tce, v.modelo, m.descricao_mar, v.ano, v.chassi, v.renavam, "
                                     "v.patrimonial, v.vinculo_tce, v.deslocamento_tce, f.codif, f.codtip, f.audesp_numero, "
                                     "f.nome "
                                     "FROM veiculo v "
                                     "LEFT JOIN veiculo_marca m ON m.codigo_mar = v.codigo_marca_vei "
                                     "LEFT JOIN desfor f ON f.codif = v.codif_terceiro ")
                          + dm.SQL_Da_Base(QStringLiteral("f"))
                          // A vehicle never marked either way is an active one.
                          + QStringLiteral("WHERE COALESCE(v.inativo, '') <> '1' AND ") + doAno
                          + daEntidade + QStringLiteral(" ORDER BY v.placa"),
                      dm.CdsAux, veiculos);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        // Called before the record and for each selected vehicle, whatever its situation. The code
        // may be empty and may repeat when vehicles share a supplier, so the listener has to cope
        // with both.
        if (regras.proprietario)
            regras.proprietario(campo(dm.CdsAux, "CODIF"));
        e.registro10();
        // The loop has no Next of its own and relies on this call to move CdsAux on; the other
        // records advance their datasets directly.
        dm.Proximo_Registro();
    }

    // Record 20: per vehicle, origin, commitment, spending type and product,
    // the requisition items of the entity's cost centres.
    TValores mes = entidade;
    // Month and year go in as numbers, "01" as 1, because they are compared with the results of
    // EXTRACT.
    mes.emplace_back(QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt())));
    mes.emplace_back(QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt())));
    // The columns each branch of the union shares. The previous reading is looked up per item:
    // among the same plate's lower readings paid no later than this one, the latest payment wins,
    // then the highest reading. For an item at 1500 with 1200 paid on the 10th and 1350 on the
    // 15th, it is 1350. With no lower reading it is null.
    const QString item =
        QStringLiteral("v.placa, COALESCE(NULLIF(TRIM(v.codtce), ''), v.placa) AS codveiculo, v.deslocamento_tce, "
                       "e.tipopro_tce, e.cadpro AS coditem, e.disc1, v.kminicial, i.quan2, i.vato2, i.km, "
                       "(SELECT FIRST 1 i2.km FROM icadreq i2 JOIN requi r2 ON r2.pk_requi = i2.id_requi "
                       "WHERE i2.placa = i.placa AND r2.dtpag <= r.dtpag AND i2.km < i.km "
                       "ORDER BY r2.dtpag DESC, i2.km DESC) AS kmant ");
    // An item whose plate has no vehicle, or whose cost centre is unknown, drops out at the inner
    // joins. One without a product stays, thanks to the LEFT JOIN, and record 20 reports its
    // missing type. The product's base condition sits in the join and not in the WHERE, where it
    // would drop those items. The text ends inside the WHERE, so additions start with "AND".
    const QString itens = QStringLiteral(" FROM requi r "
                                         "JOIN icadreq i ON i.id_requi = r.pk_requi "
                                         "JOIN veiculo v ON v.placa = i.placa "
                                         "JOIN centrocusto cc ON cc.codccusto = i.codccusto ")
                          + dm.SQL_Da_Base(QStringLiteral("cc"))
                          + QStringLiteral("LEFT JOIN cadest e ON e.cadpro = i.cadpro ") + dm.SQL_Da_Base(QStringLiteral("e"))
                          + QStringLiteral("WHERE cc.empresa = :EMPRESA ");
    // Kept apart from the item text because the last branch of the union must go without it: there
    // the payment lies before the month.
    const QString pagoNoMes = QStringLiteral("AND EXTRACT(MONTH FROM r.dtpag) = :MES AND EXTRACT(YEAR FROM r.dtpag) = :ANO ");
    // The commitment of a purchase: the requisition's own, else that of the
    // order's first requisition without a child order, else the order's first.
    const QString compra =
        QStringLiteral("SELECT ") + item
        + QStringLiteral(", r.dtpag, COALESCE(r.pkemp_requi, "
                         "(SELECT FIRST 1 r3.pkemp_requi FROM requi r3 WHERE r3.id_cadped = r.id_cadped "
                         "AND r3.id_cadpedfilho IS NULL AND r3.pkemp_requi IS NOT NULL ORDER BY r3.pk_requi), "
                         "(SELECT FIRST 1 d3.pkemp FROM despes d3 WHERE d3.id_cadped = r.id_cadped ORDER BY d3.pkemp)) "
                         "AS pkemp_compra")
        + itens + QStringLiteral("AND r.entr_said = 'S' AND r.codif IS NOT NULL ");
    // UNION ALL matches columns by position, so this list must keep the order and types of the
    // stock issues' list, where the commitment's columns are typed nulls. The unit is the court
    // code or else one put together: body "02" and unit "01" give "02001". A reinforcement keeps
    // its own number but takes the date of the commitment it reinforces.
    const QString empenho =
        QStringLiteral("SELECT x.placa, x.codveiculo, x.deslocamento_tce, x.tipopro_tce, x.coditem, x.disc1, x.kminicial, "
                       "x.quan2, x.vato2, x.km, x.kmant, CAST('2' AS VARCHAR(1)) AS origem, "
                       "CAST(CASE WHEN dd.extra = 'S' AND dd.balco LIKE '3211%' "
                       "THEN COALESCE(NULLIF(TRIM(ta.codtce), ''), ta.orgao || '0' || ta.unidade) "
                       "ELSE COALESCE(NULLIF(TRIM(tu.codtce), ''), tu.orgao || '0' || tu.unidade) END AS VARCHAR(20)) "
                       "AS codunidadeempenho, d.nempg AS nroempenho, "
                       "CASE WHEN d.reforco = 'S' THEN (SELECT a.datae FROM despes a WHERE a.pkemp = d.pkempa) "
                       "ELSE d.datae END AS dtempenho FROM (");
    // The inner joins mean that a purchase for which none of the three lookups found a commitment
    // is not selected. Both unit tables are left joined, so a missing unit keeps the row.
    const QString doEmpenho = QStringLiteral(") x JOIN despes d ON d.pkemp = x.pkemp_compra "
                                             "JOIN desdis dd ON dd.ficha = d.ficha "
                                             "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo ")
                              + dm.SQL_Da_Base(QStringLiteral("tu"))
                              + QStringLiteral("LEFT JOIN tabunidade ta ON ta.codlo = d.codlo_ant ")
                              + dm.SQL_Da_Base(QStringLiteral("ta"));
    // Months are counted from year zero so that they compare across a change of year: December
    // 2023 is 2023 * 12 + 12 = 24288 and January 2024 is 24289.
    const QString mesPagamento = QStringLiteral("EXTRACT(YEAR FROM x.dtpag) * 12 + EXTRACT(MONTH FROM x.dtpag)");
    const QString mesEmpenho = QStringLiteral("EXTRACT(YEAR FROM d.datae) * 12 + EXTRACT(MONTH FROM d.datae)");
    // Three branches: stock issues of the month, purchases paid in the month with a commitment no
    // later, and purchases committed in the month but paid before it. Paid in February and
    // committed in March, a purchase is left out of February and taken in March, so it counts
    // once. GROUP BY and ORDER BY use column numbers, so moving a column of the outer SELECT means
    // renumbering both; the order is plate, origin, commitment date, commitment number and
    // product.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT placa, codveiculo, origem, codunidadeempenho, nroempenho, dtempenho, deslocamento_tce, "
                       "tipopro_tce, coditem, disc1, MIN(kminicial) AS kminicial, SUM(quan2) AS quantidade, "
                       "SUM(vato2) AS valor, MIN(kmant) AS kmant, MAX(km) AS kmatual FROM ("
                       "SELECT x.placa, x.codveiculo, x.deslocamento_tce, x.tipopro_tce, x.coditem, x.disc1, x.kminicial, "
                       "x.quan2, x.vato2, x.km, x.kmant, CAST('1' AS VARCHAR(1)) AS origem, "
                       "CAST(NULL AS VARCHAR(20)) AS codunidadeempenho, CAST(NULL AS INTEGER) AS nroempenho, "
                       "CAST(NULL AS DATE) AS dtempenho FROM (SELECT ")
            + item + itens + pagoNoMes
            + QStringLiteral("AND (COALESCE(r.entr_said, '') = '' OR (r.entr = 'N' AND r.said = 'S'))) x "
                             "UNION ALL ")
            + empenho + compra + pagoNoMes + doEmpenho + QStringLiteral("WHERE ") + mesPagamento + QStringLiteral(" >= ")
            + mesEmpenho + QStringLiteral(" UNION ALL ") + empenho + compra + doEmpenho
            + QStringLiteral("WHERE EXTRACT(MONTH FROM d.datae) = :MES AND EXTRACT(YEAR FROM d.datae) = :ANO AND ")
            + mesPagamento + QStringLiteral(" < ") + mesEmpenho
            + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 3, 6, 5, 9"),
        dm.CdsAux1, mes);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        e.registro20();

    // Record 30: the month's school routes of the entity's vehicles.
    TValores rotas = entidade;
    // Unlike in record 20, the month goes in as text, in the form the run holds it, and not as a
    // number.
    rotas.emplace_back(QStringLiteral("MES"), Variant(dm.mesAtu));
    dm.Abrir_Consulta(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(v.codtce), ''), r.placa) AS codveiculo, r.nome_estab, "
                                     "r.localidade, r.qtd_dias, r.distancia, r.nro_passag, r.turno "
                                     "FROM rotas_escolares r "
                                     "LEFT JOIN veiculo v ON v.placa = r.placa "
                                     "WHERE r.mes = :MES AND EXISTS (SELECT 1 FROM centrocusto cc WHERE cc.placa = r.placa "
                                     "AND cc.empresa = :EMPRESA ")
                          + dm.SQL_Da_Base(QStringLiteral("cc")) + QStringLiteral(") ORDER BY r.placa, r.pk_rotas_escolares"),
                      dm.CdsAux2, rotas);
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
        e.registro30();

    // Record 40: the plate changes the audit log recorded in the period, for
    // the entity's vehicle that now carries the new plate.
    TValores auditoria{{QStringLiteral("INICIO"), Variant(QDate::fromString(dm.DataINI, QStringLiteral("dd.MM.yyyy")))},
                       {QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, QStringLiteral("dd.MM.yyyy")))}};
    // The log entry does not say whose vehicle it is, so the entity is checked row by row below.
    // The cast to DATE keeps changes made during the last day, whose time would otherwise put them
    // after the limit. The order by date writes successive changes in the sequence they happened.
    dm.Abrir_Consulta(QStringLiteral("SELECT l.log FROM log_db l WHERE l.tabela = 'VEICULO' AND l.acao = 'ALTEROU' "
                                     "AND l.log CONTAINING 'PLACA -> Old' "
                                     "AND CAST(l.data AS DATE) BETWEEN :INICIO AND :FIM ")
                          + dm.SQL_Da_Base(QStringLiteral("l")) + QStringLiteral("ORDER BY l.data, l.pk_log_db"),
                      dm.CdsAux3, auditoria);
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        TrocaPlaca troca;
        if (!Ler_Troca_Placa(campo(dm.CdsAux3, "LOG"), troca))
            continue;
        TValores placa = entidade;
        placa.emplace_back(QStringLiteral("PLACA"), Variant(troca.nova));
        // Looks for the vehicle by the plate it carries now. If a plate went from A to B and then
        // to C, the step to B finds no vehicle, unless another one carries B, and only the step to
        // C is written.
        dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 NULLIF(TRIM(v.codtce), '') AS codtce FROM veiculo v "
                                         "WHERE v.placa = :PLACA AND ")
                              + daEntidade,
                          dm.CdsAux4, placa);
        if (dm.CdsAux4.Eof())
            continue;
        e.registro40(troca);
    }
    dm.CdsAux4.Close();

    // Record 50: the write-offs of the period on the entity's cost centres.
    dm.Abrir_Consulta(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(v.codtce), ''), v.placa) AS codveiculo, vt.tipo_baixa, "
                                     "vt.descr_baixa, vt.dtbaixa FROM veiculo_tce vt "
                                     "JOIN veiculo v ON v.placa = vt.placa "
                                     "JOIN centrocusto cc ON cc.codccusto = vt.codccusto ")
                          + dm.SQL_Da_Base(QStringLiteral("cc"))
                          + QStringLiteral("WHERE vt.dtbaixa BETWEEN :INICIO AND :FIM AND cc.empresa = :EMPRESA "
                                           "ORDER BY vt.dtbaixa, vt.codigo"),
                      dm.CdsAux5, periodo);
    for (; !dm.CdsAux5.Eof(); dm.CdsAux5.Next())
        e.registro50();
    // Tested after the last record, since a line of whichever kind is enough to make the file not
    // empty.
    if (e.linhas == 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace CVC_

// Picks vehicles registered in the period and not yet sent, or sent in it. One registered in March
// and stamped as sent in April belongs to April's run and no longer to March's. The parameters are
// appended, so those already in `valores` are kept, and the closing "AND " is needed by the
// condition that follows.
QString EscritorCVC::Registrados_Ou_Enviados(const TModuloGerador& dm, TMotorGerador::TValores& valores)
{
    valores.emplace_back(QStringLiteral("INICIO"), Variant(QDate::fromString(dm.DataINI, QStringLiteral("dd.MM.yyyy"))));
    valores.emplace_back(QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, QStringLiteral("dd.MM.yyyy"))));
    return QStringLiteral("((CAST(v.dtcadastro AS DATE) BETWEEN :INICIO AND :FIM AND v.dtenvio_tce IS NULL) "
                          "OR CAST(v.dtenvio_tce AS DATE) BETWEEN :INICIO AND :FIM) AND ");
}

void EscritorCVC::Gerar(TModuloGerador& dm, const TAno& ano)
{
    // The empty braces take the defaults of TRegrasCVC. Its selection of vehicles needs one,
    // because the walk calls it without testing it first.
    CVC_::Gerar(dm, ano, {});
}

void EscritorCVC::Gerar(TModuloGerador& dm, const TAno& ano, const TRegrasCVC& regras)
{
    CVC_::Gerar(dm, ano, regras);
}

std::function<void(TClientDataSet& baixa, const QString& veiculo)> EscritorCVC::VerificarDataBaixa(TModuloGerador& dm,
                                                                                                   const QString& onde)
{
    // The advice is captured by copy, so a temporary text may be passed in, but `dm` is captured
    // by reference: the returned check must not be used after that generator is gone.
    return [&dm, onde](TClientDataSet& baixa, const QString& veiculo) {
        if (CamposCds::data(baixa, "DTBAIXA").isEmpty())
            dm.Gravar_Log({QStringLiteral("DATA DE BAIXA DO VEÍCULO"), QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo,
                           onde, false});
    };
}

namespace EscritorCVC {

namespace Campos10 {
using CamposCds::campo;
QString tipo(const TValoresVeiculo&) { return QStringLiteral("10"); }
QString orgao(const TValoresVeiculo& v) { return v.dm.CodigoSicom; }
QString veiculo(const TValoresVeiculo& v) { return campo(v.dm.CdsAux, "CODVEICULO"); }
QString tipoVeiculo(const TValoresVeiculo& v) { return v.tipo; }
QString subtipo(const TValoresVeiculo& v) { return v.subtipo; }
// Taken from the same column as the model but with room for 100 characters: a text of 70 is whole
// here and cut to 50 in the model's field.
QString descricao(const TValoresVeiculo& v) { return CVC_::limpo(campo(v.dm.CdsAux, "MODELO"), 100); }
QString marca(const TValoresVeiculo& v) { return v.marca; }
QString modelo(const TValoresVeiculo& v) { return v.modelo; }
QString ano(const TValoresVeiculo& v) { return campo(v.dm.CdsAux, "ANO"); }
QString placa(const TValoresVeiculo& v) { return v.placa; }
QString chassi(const TValoresVeiculo& v) { return v.chassi; }
QString renavam(const TValoresVeiculo& v) { return v.renavam; }
QString serie(const TValoresVeiculo& v) { return v.serie; }
QString situacao(const TValoresVeiculo& v) { return v.situacao; }
QString tipoDocumento(const TValoresVeiculo& v) { return v.tipoDocumento; }
QString nroDocumento(const TValoresVeiculo& v) { return v.nroDocumento; }
QString nomeEstrangeiro(const TValoresVeiculo& v)
{
    // CODTIP "03" is the code that record 10 turns into document type "3"; for the others the name
    // is left empty.
    return campo(v.dm.CdsAux, "CODTIP") == QLatin1String("03") ? campo(v.dm.CdsAux, "NOME") : QString();
}
QString deslocamento(const TValoresVeiculo& v) { return v.deslocamento; }
} // namespace Campos10

namespace Campos50 {
using CamposCds::campo;
QString tipo(const TValoresBaixa&) { return QStringLiteral("50"); }
QString orgao(const TValoresBaixa& v) { return v.dm.CodigoSicom; }
QString veiculo(const TValoresBaixa& v) { return v.veiculo; }
QString constante(const TValoresBaixa&) { return QStringLiteral("1"); }
QString tipoBaixa(const TValoresBaixa& v) { return v.tipoBaixa; }
QString descricao(const TValoresBaixa& v)
{
    // Only type "99" carries a description; for another type the field is empty even when the
    // write-off has a text.
    return v.tipoBaixa.trimmed() == QLatin1String("99") ? CVC_::limpo(campo(v.dm.CdsAux5, "DESCR_BAIXA"), 50) : QString();
}
QString data(const TValoresBaixa& v) { return CamposCds::data(v.dm.CdsAux5, "DTBAIXA"); }
} // namespace Campos50

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString cvc = QStringLiteral("CVC");
    // The leading :: is required: inside this namespace the plain name finds the function being
    // defined and hides the global one. Only records 10 and 50 appear because the other three are
    // laid out in code and have no table to compare.
    return {::Descrever(cvc, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(cvc, QStringLiteral("50"), tabelas.registro50)};
}

} // namespace EscritorCVC

std::vector<TRegraLida> EscritorCVC::Regras(const TAno& ano, const TRegrasCVC& regras)
{
    // The advice is wrapped in quotes so that an empty text or a blank at its end can be seen in
    // the ledger. The vehicles' selection is given together with the default one and that
    // default's name, so a change of the default has to be repeated in the name here.
    return {TRegraLida{QStringLiteral("arquivos/AM/CVC/EscritorCVC.h TAno"), QStringLiteral("ondeBaixa"),
                       QLatin1Char('"') + ano.ondeBaixa + QLatin1Char('"'), TTipoRegra::Palavras},
            Regra_Escolha(QStringLiteral("arquivos/AM/CVC/EscritorCVC.h TRegrasCVC"), "veiculos10", regras.veiculos10,
                          TRegrasCVC{}.veiculos10, "&Registrados_Ou_Enviados")};
}
