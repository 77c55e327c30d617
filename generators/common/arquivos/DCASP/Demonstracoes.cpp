// The frame of the accounting-statement files. The generator does not compute
// the statements: the accounting module keeps each one, when it is viewed, as
// one stored sheet per record type and kind of statement, and the statement
// writers copy those sheets field by field.
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/TDM.h"

namespace Demonstracoes_ {

// The name as the table compares it: trailing blanks do not count.
QStringView SemBrancosFinais(QStringView nome)
{
    qsizetype n = nome.size();
    while (n > 0 && nome[n - 1] == QLatin1Char(' '))
        --n;
    return nome.first(n);
}

// The index's columns, which the sheet must have before it is indexed.
void Confere_Indice(TClientDataSet& cds, const QString& indice)
{
    for (const QString& coluna : indice.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!cds.FindField(coluna))
            throw EscritorDemonstracoes::TColunaAusente{coluna};
}

} // namespace Demonstracoes_

QString EscritorDemonstracoes::Coluna_Planilha(const TLinhaPlanilha& l, const char* coluna)
{
    const TField* f = l.cds.FindField(QLatin1StringView(coluna));
    if (!f)
        throw TColunaAusente{QString::fromLatin1(coluna)};
    return f->AsString();
}

Decimal EscritorDemonstracoes::Valor_Planilha(TClientDataSet& cds, const char* coluna)
{
    const TField* f = cds.FindField(QLatin1StringView(coluna));
    if (!f)
        throw TColunaAusente{QString::fromLatin1(coluna)};
    return f->AsCurrency();
}

EscritorDemonstracoes::TSomaRegistro EscritorDemonstracoes::Soma_Registro(TClientDataSet& cds,
                                                                         const TTabelaPlanilha& campos)
{
    TSomaRegistro s;
    for (size_t i = 1; i + 1 < campos.size(); ++i)
        s.soma += Valor_Planilha(cds, campos[i].nome);
    s.total = Valor_Planilha(cds, campos.back().nome);
    return s;
}

std::vector<TTabelaRegistro> EscritorDemonstracoes::Descrever(const QString& arquivo, const TTabelas& tabelas)
{
    std::vector<TTabelaRegistro> d;
    for (const TRegistroPlanilha& r : tabelas)
        d.push_back(::Descrever(arquivo, QLatin1String(r.tipo), r.campos));
    return d;
}

TModuloGerador::TRegistroDemonstracao EscritorDemonstracoes::Copia(TModuloGerador& dm, const TRegistroPlanilha& r,
                                                                  const QString& indice)
{
    return {QString::fromLatin1(r.tipo), indice,
            [&dm, &r] { dm.Gravar_Linha(Formata_Registro(r.campos, TLinhaPlanilha{dm.CdsAux1}), dm.PulaLinha); }};
}

void EscritorDemonstracoes::Copiar(TModuloGerador& dm, TModuloGerador::TDemonstracao d, const TTabelas& tabelas)
{
    for (const TRegistroPlanilha& r : tabelas)
        d.registros.push_back(Copia(dm, r, QStringLiteral("TIPO_REGISTRO")));
    dm.Gravar_Demonstracao(d);
}

TModuloGerador::TDemonstracao EscritorDemonstracoes::Sem_Avisos(TModuloGerador::TDemonstracao d)
{
    d.avisos = false;
    return d;
}

void TModuloGerador::Carregar_XMLForFiles(const QString& nome, TClientDataSet& cds)
{
    cds.Close();
    cds.setFiltered(false);
    cds.setFilter(QString());
    cds.setIndexFieldNames(QString());
    QString entreAspas = nome;
    entreAspas.replace(QLatin1Char('\''), QStringLiteral("''"));
    CdsAux.setFilter(QStringLiteral("NOMEARQUIVO = '") + entreAspas + QLatin1Char('\''));
    CdsAux.setFiltered(true);
    if (CdsAux.IsEmpty() || !DM)
        return;
    // The list holds every sheet whole, in the table's order: the sheet is
    // its first row under the name, as a query by the name would return it.
    CdsAux.setFiltered(false);
    const QStringView procurado = Demonstracoes_::SemBrancosFinais(nome);
    const TField& nomes = CdsAux.FieldByName(QStringLiteral("NOMEARQUIVO"));
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next())
        if (Demonstracoes_::SemBrancosFinais(nomes.AsString()) == procurado) {
            cds.setXMLData(CdsAux.FieldByName(QStringLiteral("ARQUIVO")).AsBytes(), nome);
            break;
        }
    CdsAux.setFiltered(true);
}

void TModuloGerador::Gravar_Demonstracao(const TDemonstracao& d)
{
    if (!Abrir_Arquivo())
        return;
    Limpar_Filtros();
    PulaLinha = true;
    // Every sheet of the statement, whatever its year or kind: the list tells
    // a statement never viewed from one viewed for another kind or year.
    Abrir_Consulta(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO like :PREFIXO"), CdsAux,
                   {{QStringLiteral("PREFIXO"), Variant(d.codigo + QStringLiteral("_REG%"))}});
    // One part per record type: the list holds the sheets of every year and kind.
    Atualizar_Progresso(tela.progParcial, 0, int(d.registros.size()), false);
    bool copiou = false;
    const bool avisaFaltas = d.avisos && perfil().demonstracaoAvisaFaltas;
    if (CdsAux.IsEmpty()) {
        if (avisaFaltas)
            Gravar_Log({d.nome + QStringLiteral(" (TODOS REGISTROS)"), d.descricao, d.resolver, true});
        Atualizar_Progresso(tela.progParcial, -1, -99, false);
    } else {
        for (size_t i = 0; i < d.registros.size(); ++i) {
            const TRegistroDemonstracao& r = d.registros[i];
            const bool ultimoTipo = i + 1 == d.registros.size();
            Carregar_XMLForFiles(d.codigo + QStringLiteral("_REG") + r.tipo + QLatin1Char('_') + tipoDCASP
                                     + QLatin1Char('_') + AnoAtu + QStringLiteral(".XML"),
                                 CdsAux1);
            if (!CdsAux1.Active() || CdsAux1.IsEmpty()) {
                if (avisaFaltas)
                    Gravar_Log({d.nome + QStringLiteral(" - REGISTRO ") + r.tipo, d.descricao, d.resolver, true});
            } else {
                copiou = true;
                // A sheet stored without a column its record copies: the
                // record type goes without lines, and the log says which.
                try {
                    if (r.preparar)
                        r.preparar();
                    Demonstracoes_::Confere_Indice(CdsAux1, r.indice);
                    CdsAux1.setIndexFieldNames(r.indice);
                    const int linhas = CdsAux1.RecordCount();
                    int n = 0;
                    for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
                        PulaLinha = !(perfil().demonstracaoUltimaSemFim && ultimoTipo && ++n == linhas);
                        r.linha();
                    }
                } catch (const EscritorDemonstracoes::TColunaAusente& c) {
                    Gravar_Log({d.nome + QStringLiteral(" - REGISTRO ") + (c.registro.isEmpty() ? r.tipo : c.registro),
                                QStringLiteral("COLUNA ") + c.coluna + QStringLiteral(" NÃO ENCONTRADA NA PLANILHA"),
                                d.resolver, false});
                }
                PulaLinha = true;
            }
            Atualizar_Progresso(tela.progParcial, 0, 0, true);
            Processar_Mensagens();
            CdsAux1.Close();
        }
    }
    // A year that does not warn of each sheet still warns of a statement with
    // none of its kind and year: its file goes without any record.
    if (d.avisos && !perfil().demonstracaoAvisaFaltas && !copiou)
        Gravar_Log({d.nome + QStringLiteral(" (TODOS REGISTROS)"), d.descricao, d.resolver, true});
    CdsAux1.setIndexFieldNames(QString());
    CdsAux.setFiltered(false);
    CdsAux.setFilter(QString());
    Fechar_Arquivo();
}
