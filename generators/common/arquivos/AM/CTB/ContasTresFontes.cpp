// The bank-accounts file's steps of the layouts of three-character sources.
#include "generators/common/arquivos/AM/CTB/ContasTresFontes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace ContasTres_ {

// Takes the field type as a plain literal, so the record lines below can spell each field as type,
// width and value.
QString campo(const char* tipo, int largura, const QString& v)
{
    return Formata_Campo(QString::fromLatin1(tipo), largura, v);
}

} // namespace ContasTres_

namespace ContasBancarias {

using ContasTres_::campo;

// The match is on the exact text: "148" is found, while "0148" or "148 " is not, so the caller
// must pass the bare three-character code. The list is built once, on the first call.
bool Fonte_Fundeb_Tres(const QString& fonte)
{
    static const QStringList fontes{QStringLiteral("148"), QStringLiteral("149"), QStringLiteral("150"),
                                    QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("248"),
                                    QStringLiteral("249"), QStringLiteral("250"), QStringLiteral("251"),
                                    QStringLiteral("252")};
    return fontes.contains(fonte);
}

// Each account becomes a list of 13 texts that Registro10_Tres reads by position, so the two must
// change together. Reading and writing are apart: nothing is written here, and the list outlives
// the query.
std::vector<QStringList> Contas_Abertas_Tres(TModuloGerador& dm, const Periodo& p)
{
    std::vector<QStringList> contas;
    const bool partesSeparadas = Partes_Separadas();
    // The cast drops the time of DTLAN, so an account entered during the last day still falls
    // within INI and FIM, both inclusive. The left joins keep an account that has no agreement of
    // types 4 to 7 or no entity row. Accounts of kind 0 stay out.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + Codigo_Conta("dc")
                          + QStringLiteral(" AS CODCTB, dc.BANCO, dc.AGENCIA, dc.CONTAC, dc.AGENCIA_XML, "
                                           "dc.DVAGENCIA_XML, dc.CONTA_XML, dc.DV_CONTA_XML, dc.TIPOAPLICMG, ")
                          + Tipo_Conta("dc")
                          + QStringLiteral(" AS TIPO, dc.NOME_COMPLETO, ag.DVAGENCIA, cv.NUMCONV, cv.NUMCONV_PADRAOTCE, "
                                           "cv.DTASSI, emp.TIPO AS TIPOEMPRESA FROM DESCON dc ")
                          + Agencia_Da_Conta()
                          + QStringLiteral("LEFT JOIN CADCONV cv ON cv.CONTA = dc.CONTA AND cv.DB = dc.DB "
                                           "AND cv.TIPO BETWEEN 4 AND 7 "
                                           "LEFT JOIN TABEMPRESA emp ON emp.EMPRESA = dc.EMPRESA AND emp.DB = dc.DB "
                                           "WHERE dc.EMPRESA = :EMPRESA AND ")
                          + Tipo_Conta("dc") + QStringLiteral(" <> 0 AND CAST(dc.DTLAN AS DATE) BETWEEN :INI AND :FIM")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dc")) + QStringLiteral(" ORDER BY dc.CONTA"),
                      dm.CdsAux, p.valores({"EMPRESA", "INI", "FIM"}));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    for (; !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
        TClientDataSet& c = dm.CdsAux;
        const QString codigo = texto(c, "CODCTB");
        const int tipo = c.FieldByName(QStringLiteral("TIPO")).AsInteger();
        // Kind 3 is given bank "900" whatever BANCO holds, and the check below sees that value
        // too.
        const QString banco = tipo == 3 ? QStringLiteral("900") : texto(c, "BANCO");
        const QString contac = texto(c, "CONTAC");
        const PartesConta partes = Partes_Da_Conta(c, partesSeparadas, &Segunda_Parte);
        // Padded to two digits, so kind 3 becomes "03"; the comparisons further down depend on
        // that form.
        const QString tipoConta = Completa_Zeros(QString::number(tipo), 2);
        QString aplicacao, sequencia;
        // Both fields stay empty unless the entity is of type 8. There the sequence repeats the
        // account's code, and the application type is taken for kind 2 alone.
        if (c.FieldByName(QStringLiteral("TIPOEMPRESA")).AsInteger() == 8) {
            aplicacao = tipo == 2 ? texto(c, "TIPOAPLICMG") : QString();
            sequencia = codigo;
        }
        const QString nome = c.FieldByName(QStringLiteral("NOME_COMPLETO")).AsString().left(50);
        // The account's own NUMCONV decides the flag: "1" when it has text, "2" when it is empty.
        // The court number plays no part in it.
        QString convenio = texto(c, "NUMCONV").isEmpty() ? QStringLiteral("2") : QStringLiteral("1");
        // A court number of blanks is none: the agreement's own number goes.
        QString nroConvenio = texto(c, "NUMCONV_PADRAOTCE");
        if (nroConvenio.isEmpty())
            nroConvenio = texto(c, "NUMCONV");
        QString dtConvenio = data(c, "DTASSI");
        Verificar_Conta10(dm, contac, banco, partes, nome);
        if (tipoConta == QLatin1String("01") || tipoConta == QLatin1String("03"))
            aplicacao.clear();
        // An account of kind 3 goes out without an agreement even when the join found one: a "1"
        // with number and date turns into "2" with both empty.
        if (tipoConta == QLatin1String("03")) {
            convenio = QStringLiteral("2");
            nroConvenio.clear();
            dtConvenio.clear();
        }
        // The order is the contract with Registro10_Tres: 0 is the code, 4 the account, 6 the
        // padded kind, 12 the agreement's date.
        contas.push_back({codigo, banco, partes.agencia, partes.agenciaDV, partes.conta, partes.contaDV, tipoConta,
                          aplicacao, sequencia, nome, convenio, nroConvenio, dtConvenio});
    }
    dm.CdsAux.Close();
    return contas;
}

// The accounts' table keeps one character of each check digit and twelve
// of the account, cut before its digits are taken.
void Registro10_Tres(TModuloGerador& dm, const QStringList& f)
{
    // Needs all 13 entries, as they are read by index unchecked. With "12345-678901-2" the cut
    // leaves "12345-678901" and the digits "12345678901"; taking the digits first would keep the
    // final 2 as well. The counter is not raised here, so counting the line is left to the caller.
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("10")) + campo("ST", 20, f[0]) + campo("TF", 2, dm.CodigoSicom)
                        + campo("TF", 3, f[1]) + campo("ST", 6, f[2]) + campo("ST", 2, f[3].left(1))
                        + campo("ST", 12, Somente_Numeros(f[4].left(12))) + campo("ST", 2, f[5].left(1))
                        + campo("TF", 2, f[6])
                        + campo("ST", 2, f[7]) + campo("ST", 2, f[8]) + campo("ST", 50, f[9])
                        + campo("TF", 1, f[10]) + campo("ST", 30, f[11]) + campo("DS", 8, f[12]),
                    true);
}

// Writes one record 50 per account closed in the period's month, in order of account code, and
// counts each line itself.
void Gravar_Encerradas_Tres(TModuloGerador& dm, const Periodo& p)
{
    // Month and year must both match, so the same month of another year is left out. An account
    // with no closing date fails the comparison and is not selected.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + Codigo_Conta("dc")
                          + QStringLiteral(" AS CODCTB, dc.DATA_ENCERRA FROM DESCON dc WHERE dc.EMPRESA = :EMPRESA AND ")
                          + Tipo_Conta("dc")
                          + QStringLiteral(" <> 0 AND EXTRACT(MONTH FROM dc.DATA_ENCERRA) = :MES "
                                           "AND EXTRACT(YEAR FROM dc.DATA_ENCERRA) = :ANO")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dc")) + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux6, p.valores({"EMPRESA", "MES", "ANO"}));
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next()) {
        dm.Gravar_Linha(campo("TF", 2, QStringLiteral("50")) + campo("ST", 2, dm.CodigoSicom)
                            + campo("ST", 20, texto(dm.CdsAux6, "CODCTB")) + campo("ST", 1, QStringLiteral("E"))
                            + campo("DS", 8, data(dm.CdsAux6, "DATA_ENCERRA")),
                        true);
        ++dm.Contador;
    }
    dm.CdsAux6.Close();
}

} // namespace ContasBancarias
