// PESSOA of the monthly package: the persons of the supplier register new or
// changed in the month, and those the month's files cite but registered in a
// later month. Unlike the basic registration's file: month-driven, one record
// for every kind of person with its name and kind, and the send dates set
// here.
#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"
#include "generators/common/arquivos/AM/EnvioNoMes.h"

#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QSet>

namespace PESSOA_AM_ {

using CamposCds::campo;

// Accents and line breaks off (the words either side joined), upper case.
QString Nome(const QString& nome)
{
    return Remove_Quebra_Linha(Remove_Acentos(nome)).toUpper();
}

// Type "1" a CPF, "2" a CNPJ, "3" a foreign document, which has no check.
bool Documento_Valido(const QString& tipo, const QString& digitos)
{
    if (tipo == QLatin1String("1"))
        return TEvCheckCPF::IsValid(digitos);
    if (tipo == QLatin1String("2"))
        return TEvCheckCNPJ::IsValid(digitos);
    return tipo == QLatin1String("3");
}

// A month as a number that orders months across years.
QString Mes_Corrido(const char* coluna)
{
    return QStringLiteral("(EXTRACT(YEAR FROM %1) * 12 + EXTRACT(MONTH FROM %1))").arg(QLatin1String(coluna));
}

// The fixed selections of each choice: SQL text of this file, no value.
struct TSelecaoPessoas {
    const char* pessoas;
    const char* documentoEstrangeiro;
};

TSelecaoPessoas Selecao(Escritores::TPessoasDoMes p)
{
    switch (p) {
    case Escritores::TPessoasDoMes::Tipo03PeloCodigo: return {"D.CODTIP IN ('01', '02', '03')", "D.CODIF"};
    case Escritores::TPessoasDoMes::EstrangeiroMarcado: break;
    }
    return {"(D.CODTIP IN ('01', '02') OR (D.CODTIP = '03' AND D.ESTRANGEIRO = 'S'))", "D.ESTRANGEIRO_DOC"};
}

QString Ramo(const char* tipo, const TSelecaoPessoas& selecao, const QString& condicao)
{
    const char* pessoas = selecao.pessoas;
    const char* documentoEstrangeiro = selecao.documentoEstrangeiro;
    return QStringLiteral("SELECT DISTINCT CAST('%1' AS CHAR(1)) AS TIPOCADASTRO, D.CODIF, "
                          "CASE D.CODTIP WHEN '02' THEN '1' WHEN '01' THEN '2' ELSE '3' END AS TIPODOCUMENTO, "
                          "CASE WHEN D.CODTIP IN ('01', '02') THEN D.INSMF ELSE %2 END AS NRODOCUMENTO, "
                          "(SELECT FIRST 1 D2.NOME FROM DESFOR D2 WHERE ((D.CODTIP IN ('01', '02') AND D2.INSMF = D.INSMF) "
                          "OR (D.CODTIP = '03' AND D2.CODIF = D.CODIF)) ")
               .arg(QLatin1String(tipo), QLatin1String(documentoEstrangeiro))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("D2"))
           + QStringLiteral("ORDER BY D2.CODIF) AS NOME, "
                            "CASE WHEN EXISTS (SELECT 1 FROM DESFOR D3 WHERE ((D.CODTIP IN ('01', '02') "
                            "AND D3.INSMF = D.INSMF) OR (D.CODTIP = '03' AND D3.CODIF = D.CODIF)) "
                            "AND D3.DTENVIO_TCE < :INICIO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("D3"))
           + QStringLiteral(") THEN 'S' ELSE 'N' END AS ENVIADO_ANTES "
                            "FROM DESFOR D WHERE %1 AND ").arg(QLatin1String(pessoas))
           + condicao + TModuloGerador::SQL_Da_Base(QStringLiteral("D"));
}

// The record carries no supplier code, so a person goes by its document:
// one line per document and kind, from the first of its rows (the name is
// the document's first row's already). A document is new only when none of
// its rows went to the court before the month: then it goes only as new,
// whichever of its rows is new; a new row of a document the court has
// already goes as its update. A document without digits tells no person
// from another: only a line written already is left out.
class TPorDocumento {
public:
    explicit TPorDocumento(TClientDataSet& cds)
    {
        for (cds.First(); !cds.Eof(); cds.Next())
            if (Tipo(cds) == QLatin1String("1"))
                if (const QString d = Documento(cds); !d.isEmpty())
                    m_novos.insert(d);
        cds.First();
    }
    // The current row's kind of registration, "1" new or "2" update, as
    // the court takes it.
    static QString Tipo(TClientDataSet& cds)
    {
        const QString tipo = campo(cds, "TIPOCADASTRO");
        if (tipo == QLatin1String("1") && campo(cds, "ENVIADO_ANTES") == QLatin1String("S")
            && !Documento(cds).isEmpty())
            return QStringLiteral("2");
        return tipo;
    }
    // Whether the current row gives a line of its own.
    bool Escrever(TClientDataSet& cds)
    {
        const QString tipoCadastro = Tipo(cds);
        const QString documento = Documento(cds);
        if (tipoCadastro != QLatin1String("1") && m_novos.contains(documento))
            return false;
        const QString pessoa = documento.isEmpty()
                                   ? campo(cds, "TIPODOCUMENTO") + QLatin1String(";;") + Nome(campo(cds, "NOME"))
                                   : documento;
        const QString linha = tipoCadastro + QLatin1Char(';') + pessoa;
        if (m_escritas.contains(linha))
            return false;
        m_escritas.insert(linha);
        return true;
    }

private:
    // Type and digits; empty without digits.
    static QString Documento(TClientDataSet& cds)
    {
        const QString digitos = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
        return digitos.isEmpty() ? QString() : campo(cds, "TIPODOCUMENTO") + QLatin1Char(';') + digitos;
    }
    QSet<QString> m_novos;
    QSet<QString> m_escritas;
};

} // namespace PESSOA_AM_

QString Escritores::SQL_Pessoas_Parte(const char* tipo, TPessoasDoMes pessoas, const QString& condicao)
{
    return PESSOA_AM_::Ramo(tipo, PESSOA_AM_::Selecao(pessoas), condicao);
}

QString Escritores::SQL_Pessoas_Novas(TPessoasDoMes pessoas)
{
    return SQL_Pessoas_Parte("1", pessoas,
                             QStringLiteral("((D.DTCAD BETWEEN :INICIO AND :FIM AND D.DTENVIO_TCE IS NULL) "
                                            "OR D.DTENVIO_TCE BETWEEN :INICIO AND :FIM) "));
}

QString Escritores::SQL_Pessoas_Do_Mes(TPessoasDoMes escolha)
{
    using PESSOA_AM_::Mes_Corrido;
    // A person without a registration date was not registered in the month.
    return SQL_Pessoas_Novas(escolha) + QStringLiteral("UNION ")
           + SQL_Pessoas_Parte("2", escolha,
                               QStringLiteral("D.DT_ALTERAR BETWEEN :INICIO AND :FIM "
                                              "AND (D.DTCAD IS NULL OR D.DTCAD NOT BETWEEN :INICIO AND :FIM) "
                                              "AND (D.DTENVIO_TCE IS NULL OR ")
                                   + Mes_Corrido("D.DT_ALTERAR") + QStringLiteral(" > ") + Mes_Corrido("D.DTENVIO_TCE")
                                   + QStringLiteral(") "))
           + QStringLiteral("ORDER BY 4, 2, 1");
}

QString Escritores::SQL_Pessoas_Enviadas_Uma_Vez(TPessoasDoMes pessoas)
{
    // A person without a registration date was not registered in the month,
    // in every year: a plain "not between" on a null date would leave a
    // changed person out of both kinds, never sent.
    return SQL_Pessoas_Novas(pessoas) + QStringLiteral("UNION ")
           + SQL_Pessoas_Parte("2", pessoas,
                               QStringLiteral("D.DT_ALTERAR BETWEEN :INICIO AND :FIM "
                                              "AND (D.DTCAD IS NULL OR D.DTCAD NOT BETWEEN :INICIO AND :FIM) "
                                              "AND (D.DTENVIO_TCE IS NULL OR D.DTENVIO_TCE NOT BETWEEN :INICIO AND :FIM) "))
           + QStringLiteral("ORDER BY 4, 2, 1");
}

void Escritores::Gravar_Pessoas_Do_Mes(TModuloGerador& dm, const QString& selecao, const TVerificaPessoa& verificar)
{
    using PESSOA_AM_::campo;
    TClientDataSet& cds = dm.CdsAux;
    TModuloGerador::TValores valores = EnvioNoMes::Valores_Periodo(dm);
    dm.Abrir_Consulta(EnvioNoMes::Com_Envios(dm, selecao, QStringLiteral("D"), Cadastro_Pessoas(), valores), cds, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    if (cds.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        return;
    }
    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QLatin1String(codigo), largura, valor);
    };
    PESSOA_AM_::TPorDocumento porDocumento(cds);
    for (; !cds.Eof(); dm.Proximo_Registro()) {
        if (!porDocumento.Escrever(cds))
            continue;
        const QString tipoDocumento = campo(cds, "TIPODOCUMENTO");
        const QString digitos = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
        const QString nome = PESSOA_AM_::Nome(campo(cds, "NOME"));
        const QString tipoCadastro = PESSOA_AM_::TPorDocumento::Tipo(cds);
        if (!PESSOA_AM_::Documento_Valido(tipoDocumento, digitos))
            dm.Gravar_Log({QStringLiteral("NÚMERO DO DOCUMENTO"),
                           QStringLiteral("NÚMERO DO DOCUMENTO INVÁLIDO PARA O FORNECEDOR ") + campo(cds, "CODIF")
                               + QStringLiteral(" - ") + nome + QStringLiteral("."),
                           QStringLiteral("CONTAS/COMPRAS >> CADASTRO DE FORNECEDORES"), false});
        if (verificar)
            verificar(dm, campo(cds, "CODIF"), nome);
        dm.Gravar_Linha(f("TF", 2, QStringLiteral("10")) + f("TF", 1, tipoDocumento) + f("ST", 14, digitos)
                            + f("ST", 120, nome) + f("TF", 1, tipoCadastro)
                            + f("ST", 100, tipoCadastro == QLatin1String("2") ? QStringLiteral("ATUALIZACAO") : QString()),
                        true);
    }
}

void Escritores::GeraAM_PESSOA(TModuloGerador& dm, const QStringList& citados, const QString& selecao,
                               const TVerificaPessoa& verificar)
{
    if (!dm.Abrir_Arquivo())
        return;
    EnvioNoMes::Trazer_Para_O_Mes(dm, citados, Cadastro_Pessoas());
    Gravar_Pessoas_Do_Mes(dm, selecao, verificar);
    dm.Fechar_Arquivo();
}

EnvioNoMes::TCadastro Escritores::Cadastro_Pessoas()
{
    return {"DESFOR", "CODIF", "DTCAD", "DTENVIO_TCE", true};
}
