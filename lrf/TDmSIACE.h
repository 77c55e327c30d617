#pragma once
// The SIACE/LRF text files of a bimester: the period, the run over the
// thirteen files in the order of the check list, the file protocol and the
// statements the writers share. The window is reached only through
// ITelaSIACE.
#include "lrf/ITelaSIACE.h"
#include "lrf/TEsquemaSIACE.h"
#include "lrf/TTabelaSIACE.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TArquivoSIACE;
class TDataSet;

class TDmSIACE {
public:
    struct TCompTela {
        ITelaSIACE* tela = nullptr;   // bars, label and check list
        QString caminhoDestino;       // the chosen folder
    };

    TDmSIACE();
    ~TDmSIACE();

    // The thirteen files in the order of the check list and of the run.
    static const QStringList& Arquivos();
    // The bimester combo box's items.
    static const QStringList& Bimestres();

    void iniciaForm();
    void atualizaBimestre(int indice);
    void gerarArquivos();
    // True while a run is going.
    bool emExecucao() const { return m_emExecucao; }

    TCompTela componentes;
    bool PararProgresso = false;
    QString MES1, MES2;
    QDate DTINI1, DTINI2, DTFIM1, DTFIM2;
    QString EXERCICIO;
    QString NomeArquivo;
    QStringList ListaTxt;

    // Work rows of the files.
    TTabelaSIACE CdsRC, CdsRCP, CdsRI, CdsDeducaoRec;
    TTabelaSIACE CdsPrevRec, CdsPrevDesp, CdsPrevEspecif;
    TTabelaSIACE CdsDC, CdsDCP, CdsDespPessoal;

    // Rows of the revenue sources a month's statement reads.
    struct LinhaPrevisao {
        QString codre, nome;
        Decimal valor;
    };
    struct LinhaReceita {
        QString codre, nivel7;
        int empresa = 0;
        Decimal orcado, atualizada, realizada;
    };
    struct LinhaDeducao {
        QString codre, codreRef;
        int empresa = 0;
        Decimal orcado, atualizada, realizada;
    };
    std::vector<LinhaPrevisao> previsao(const QString& mes);
    std::vector<LinhaReceita> receitaNivel(const QDate& inicio, const QDate& fim);
    std::vector<LinhaDeducao> deducoesNivel(const QDate& inicio, const QDate& fim);

    // Month statements of the revenue files (exposed for their tests).
    TEsquemaSIACE::Resultado consultaReceitaCorrente(const QDate& inicio, const QDate& fim, const QString& mes);
    TEsquemaSIACE::Resultado consultaReceitaCapital(const QDate& inicio, const QDate& fim, const QString& mes);
    TEsquemaSIACE::Resultado consultaReceitaIntra(const QDate& inicio, const QDate& fim, const QString& mes);
    TEsquemaSIACE::Resultado consultaDeducaoReceita(const QDate& inicio, const QDate& fim, const QString& mes);

    static const TEsquemaSIACE& EsquemaReceitaCorrente();
    static const TEsquemaSIACE& EsquemaReceitaCapital();
    static const TEsquemaSIACE& EsquemaReceitaIntra();
    static const TEsquemaSIACE& EsquemaDeducaoReceita();
    TEsquemaSIACE::Resultado consultaReceitaPrev(const QDate& inicio, const QDate& fim);
    TEsquemaSIACE::Resultado consultaDespesaPrev(const QDate& inicio, const QDate& fim);

    static const TEsquemaSIACE& EsquemaDespesaCorrente();
    static const TEsquemaSIACE& EsquemaDespesaCapital();
    static const TEsquemaSIACE& EsquemaReceitaPrev();
    static const TEsquemaSIACE& EsquemaDespesaPrev();

private:
    using Barra = ITelaSIACE::Barra;
    using Consulta = std::function<TEsquemaSIACE::Resultado(const QDate&, const QDate&, const QString&)>;

    int ano() const { return EXERCICIO.toInt(); }
    void ajustaProgresso(Barra barra, int partesCompletas, bool passo, int totalPartes);
    void exibeProgresso(Barra barra, bool visivel);
    void exibeTexto(const QString& texto);
    int indiceArquivo() const;
    bool itemMarcado(int indice) const;
    bool arquivoSelecionado() const;
    bool abreArquivo();
    void gravaLinha(const QString& texto);
    void fechaArquivo();
    void processa();
    // The partial bar made ready for a statement of `linhas` rows.
    void consultaAberta(int linhas);
    // A file of the filling scheme: both months, the clean-up and a line per row.
    void geraPorEsquema(const TEsquemaSIACE& esquema, TTabelaSIACE& tabela, const Consulta& consulta);
    void gravaTabela(const TEsquemaSIACE& esquema, const TTabelaSIACE& tabela);
    bool pastaValida() const;
    // Runs a statement with date parameters and hands each row over.
    void percorre(const QString& sql, const std::vector<std::pair<QString, QDate>>& datas,
                  const std::function<void(const TDataSet&)>& linha);
    // The forecast and schedule column of a month, from the fixed list.
    static QString colunaMes(const QString& mes);
    static Decimal valorDe(const TDataSet& d, const char* campo);
    static QString textoDe(const TDataSet& d, const char* campo);
    TEsquemaSIACE::Resultado consultaDespesaCorrente(const QDate& inicio, const QDate& fim, const QString& mes);
    TEsquemaSIACE::Resultado consultaDespesaCapital(const QDate& inicio, const QDate& fim, const QString& mes);

    // A document row's value into a field: `soma` adds to what the field
    // holds, otherwise it is replaced; `coluna` overrides the pass's column.
    struct RegraDocumento {
        QList<int> seqs;
        QString campo;
        bool soma = false;
        bool soTipo4 = false;
        QString coluna;
    };
    static QString documentoAnexo4(const QString& mes);
    bool anexos4Existem();
    QSet<int> entidadesPrevidencia();
    // The passes of TIPO "1", "2", "4" over the month's annex 4 document.
    void passesDocumento(TTabelaSIACE& tabela, const QString& mes, const std::vector<RegraDocumento>& regras,
                         const QStringList& limpos, const std::map<QString, QString>& colunas);

    void geraDespesaTotalPessoalPE();
    void geraDespesaCorrente();
    void geraDespesaCapital();
    void geraDespFuncaoSubfuncao();
    void geraReceitaPrev();
    void geraDespesaPrev();
    void geraEspecifPrev();
    void geraProjecaoAtuarial();
    void geraMetaArrecadacao();
    void geraReceitaCorrente();
    void geraReceitaCapital();
    void geraReceitaIntra();
    void geraDeducaoReceita();

    std::unique_ptr<TArquivoSIACE> m_arquivo;
    bool m_emExecucao = false;
};
