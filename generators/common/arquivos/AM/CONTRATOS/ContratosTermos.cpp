// 5.09 CONTRATOS, what the years write alike of the terms that follow the
// contracts (amendments, apostilles, rescissions): their numbers, units,
// checks, sources' parts and the field tables of records 20, 30 and 40.
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <vector>

namespace ContratosTermos_ {

using CamposCds::campo;

// Cuts a number such as "12/2023" down to "12". Text without a bar comes back whole, and "/2023"
// gives an empty text, so callers have to handle empty.
QString antesDaBarra(const QString& texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char('/'));
    return i < 0 ? texto : texto.left(i);
}

// Both paths are UTF-8 bytes with accents, so their users convert them with fromUtf8; read as
// Latin-1, each accented letter would turn into two characters. This one leads to the contract's
// complements, the next to the contract itself.
const char* const kU = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CONTRATOS - COMPLEMENTOS. ";
const char* const kA = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";

const char* const kNaoInformado = "NÃO INFORMADO.";

// Builds the log entry for the checks below. It only logs: no caller stops on it, and the value
// found wanting is still returned or written by whoever asked.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

} // namespace ContratosTermos_

// Checks the readjustment values of a term and logs each gap on its own, so one term can produce
// up to three entries. The word in `termo` goes into the message after " NO " and is read as
// Latin-1, so it has to stay without UTF-8 accents.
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
    // The description is required for index "6" alone: index "6" with an empty description is
    // logged, index "3" with an empty one is not. An empty index is already logged by the test
    // above and asks for no description.
    if (dscIndice.isEmpty() && indice == QLatin1String("6"))
        ContratosTermos_::erro(dm, QStringLiteral("DESCRIÇÃO DO INDICE UNICO DO REAJUSTE") + no, semDado, A);
}

// Reads the publication of the amendment on the current row of `cds` and returns the vehicle,
// empty when there is none. The date is checked here but not returned, so the caller reads it for
// itself; `codigo` and `termo` serve the messages alone.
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
    // Publication on the day of signature passes: signed on the 10th and published on the 10th is
    // accepted, published on the 9th is logged. A missing publication date is invalid and takes
    // the same entry.
    if (!publicacao.isValid() || publicacao < cds.FieldByName(QStringLiteral("DATAASSINATURATERMOADITIVO")).AsDate())
        ContratosTermos_::erro(
            dm, QStringLiteral("(20) DATA DA PUBLICAÇÃO"),
            QStringLiteral("(ERRO SICOM CÓD. 165) DATA DE ASSINATURA DO TERMO MAIOR QUE A DATA DA PUBLICAÇÃO, "
                           "CONTRATO: ")
                + codigo + QStringLiteral(", TERMO: ") + termo,
            QStringLiteral("VERIFICAR EM: MÓDULO CONTAS > CAD. AUXILIARES > CONTRATOS > ADITAMENTOS > ABA PUBLICAÇÕES"));
    return veiculo;
}

// Reads the term's sequence from the part before the bar as a whole number, so "007/2023" gives
// "7". The return value says whether the text could be read, and `numero` is cleared first so that
// a failure never leaves an earlier term's number in it.
bool Contratos::Numero_Termo(const QString& termo, QString& numero, bool porDigitos)
{
    numero.clear();
    // A blank term counts as read, with an empty number: true therefore does not promise that
    // `numero` holds something.
    if (termo.trimmed().isEmpty())
        return true;
    QString parte = ContratosTermos_::antesDaBarra(termo).trimmed();
    // With `porDigitos` letters and signs are dropped first, so "TA-03/2023" becomes "03" and then
    // "3". Without it the same term fails, because toInt takes no letters.
    if (porDigitos) {
        parte = Somente_Numeros(parte);
        if (parte.isEmpty())
            return false;
    }
    bool ok = false;
    // The conversion drops leading zeros and also refuses a number beyond the range of int, which
    // then comes back as unreadable.
    const int n = parte.toInt(&ok);
    if (ok)
        numero = QString::number(n);
    return ok;
}

// Finds the number that a term's record gives for its contract: CONTRATO_XML first, CONTRATONUM
// when that is blank, and the contract's code when both are. False means that a number was filled
// in but holds no digit before its bar.
bool Contratos::Numero_Contrato_Termo(TClientDataSet& cds, const QString& codigo, QString& numero)
{
    using ContratosTermos_::antesDaBarra;
    using ContratosTermos_::campo;
    QString ant = campo(cds, "CONTRATO_XML");
    if (ant.trimmed().isEmpty())
        ant = campo(cds, "CONTRATONUM");
    // The code is cut at the bar only: unlike the two columns it keeps its letters and leading
    // zeros, and it is never reported as unreadable.
    if (ant.trimmed().isEmpty()) {
        numero = antesDaBarra(codigo);
        return true;
    }
    // From "A-0012/2023" this keeps "0012". Cutting at the bar has to come first, otherwise the
    // year's digits would join the number as "00122023".
    const QString digitos = Somente_Numeros(antesDaBarra(ant));
    if (digitos.isEmpty()) {
        numero.clear();
        return false;
    }
    // Leading zeros off without a conversion that could overflow.
    qsizetype i = 0;
    // Stops one short of the end so that the last digit stays: "0012" gives "12", and "000" gives
    // "0" rather than an empty text.
    while (i < digitos.size() - 1 && digitos[i] == QLatin1Char('0'))
        ++i;
    numero = digitos.mid(i);
    return true;
}

// Gives the unit for the codUnidadeSubOrig field: the earlier court code when the contract has
// one, else the current `unidade`, so the field is empty only when that one is too.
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

// Wraps Numero_Contrato_Termo for the records: it logs a number that cannot be read and returns it
// empty, so the caller can write its line without a test of its own. `registro` only opens the
// message.
QString Contratos::Numero_Do_Contrato(TModuloGerador& dm, TClientDataSet& cds, const char* registro,
                                      const QString& codigo)
{
    QString numero;
    // Both columns go into the message because the reading does not tell which of the two it took.
    if (!Numero_Contrato_Termo(cds, codigo, numero))
        Numero_Nao_Numerico(dm, QString::fromLatin1(registro), QStringLiteral("DO CONTRATO"), codigo,
                            ContratosTermos_::campo(cds, "CONTRATONUM") + ContratosTermos_::campo(cds, "CONTRATO_XML"));
    return numero;
}

// Logs without testing anything, unlike Sem_Assinatura_Do_Contrato below, so the caller must have
// found the unit missing before the call.
void Contratos::Sem_Unidade(TModuloGerador& dm, const QString& contrato)
{
    ContratosTermos_::erro(dm, QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + contrato,
                           QString::fromUtf8(ContratosTermos_::kNaoInformado), QString::fromUtf8(ContratosTermos_::kU));
}

// Makes its own test and returns silently when a signature is there, so it can be called for each
// term. A text of blanks counts as missing.
void Contratos::Sem_Assinatura_Do_Contrato(TModuloGerador& dm, const char* registro, const QString& contrato,
                                           const QString& assinatura)
{
    if (!assinatura.trimmed().isEmpty())
        return;
    ContratosTermos_::erro(dm,
                           QString::fromLatin1(registro) + QStringLiteral(" DATA DA ASSINATURA DO CONTRATO: ") + contrato,
                           QString::fromUtf8(ContratosTermos_::kNaoInformado), QString::fromUtf8(ContratosTermos_::kA));
}

// An empty managing unit court code reads as none, as in the contract's
// record 10: the court rejects an empty unit.
QString Contratos::SQL_Unidade(const char* nome)
{
    // The first value that is not null wins: the court code, then body, '0' and unit joined, then
    // the manager's code. Body '02' and unit '05' give '02005'. A null in either part makes the
    // whole join null, which is how a contract without a unit row reaches codlo_gestor.
    return QStringLiteral("COALESCE(NULLIF(TRIM(tu.codtce), ''), tu.orgao || '0' || tu.unidade, con.codlo_gestor) AS ")
        + QString::fromLatin1(nome);
}

QString Contratos::SQL_Junta_Unidade()
{
    // Supplies the alias tu that SQL_Unidade reads, so the two go together in a query that has the
    // contract as con. Being a left join, it keeps contracts whose manager has no unit row; an
    // inner join would drop their terms from the file.
    return QStringLiteral(" LEFT JOIN tabunidade tu ON tu.codlo = con.codlo_gestor AND tu.db = con.db ");
}

QString Contratos::SQL_Lote_Da_Proposta(const char* g)
{
    // A scalar subquery for the lot of the item on alias `g`, which needs numlic, cadpro and db.
    // FIRST 1 keeps it to one value when several final rows match, and the order by key makes that
    // choice the same on each run. The one argument fills all three %1 marks.
    return QStringLiteral("(SELECT FIRST 1 pp.lotelic FROM cadpro_final pf "
                          "JOIN cadpro_proposta pp ON pp.pk_cadpro_proposta = pf.fk_cadpro_proposta "
                          "JOIN cadprolic pl ON pl.pk_cadprolic = pp.fk_cadprolic "
                          "WHERE pl.numlic = %1.numlic AND pl.cadpro = %1.cadpro AND pl.db = %1.db "
                          "ORDER BY pf.pk_cadpro_final)")
        .arg(QLatin1String(g));
}

QString Contratos::SQL_Colunas_Contrato()
{
    // Starts with a comma, so it is appended after at least one column. These are the columns that
    // Numero_Contrato_Termo and Unidade_Anterior read by name; a source without them cannot use
    // those methods.
    return QStringLiteral(", con.codigo, con.contrato_xml, con.contratonum, con.ano AS exerciciocontrato, "
                          "con.unidade_tce_ant, con.db ");
}

QString Contratos::SQL_Termo_Do_Contrato()
{
    // Ties a term (t) to its contract (con) by key, and by code and base only when the term has no
    // key. The outer brackets keep the OR together when the caller adds further AND conditions.
    return QStringLiteral("(t.fk_contratos = con.pk_contratos OR (t.fk_contratos IS NULL "
                          "AND t.contrato = con.codigo AND t.db = con.db))");
}

QString Contratos::SQL_Da_Entidade()
{
    // The query using this has to bind EMPRESA and name the contract con. The text opens with a
    // blank but no AND, so it follows a WHERE or AND already written.
    return QStringLiteral(" con.empresa = :EMPRESA AND ") + SQL_Contrato_Usual(QStringLiteral("con"))
        + TModuloGerador::SQL_Da_Base(QStringLiteral("con"));
}

// Record 20 with its readjustment fields. The entries stand in the order of the layout, so moving
// one moves the field in the line.
const TTabelaCampos<Contratos::TTermo20>& Contratos::Campos_Termo20()
{
    using T = TTermo20;
    // Built on the first call and kept for the whole run, which is why returning a reference is
    // sound. The same holds for the tables of records 30 and 40.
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

// Record 30 has no publication fields and, unlike record 20, carries no number given by the file:
// an apostille is told apart by its contract and its own sequence.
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

// Record 40 names the contract by unit, number, exercise and signature-free fields like record 30,
// then adds just the date and the amount cancelled.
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
