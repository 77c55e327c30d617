#pragma once
// The rules of the public-sector chart of accounts of one state and exercise
// and of the court layouts that depend on it. Built once per creator; its
// state, exercise and client-base number stay those of construction.
#include "pcasp/IPCASP.h"
#include "pcasp/IPCASPDataAccess.h"

#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;
class TNotacaoCampos;

class TPCASP : public IPCASP {
public:
    // A blank object (every field empty, false or 0), without any query.
    TPCASP();
    // Reads the client row and the state's settings through DataAccess. A
    // negative _DB on a database of several client bases raises; any query
    // error passes to the caller.
    TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess, int _DB);
    static std::shared_ptr<TPCASP> Create(const QString& Estado, const QString& Exercicio,
                                          std::shared_ptr<IPCASPDataAccess> DataAccess, int _DB);
    ~TPCASP() override;
    TPCASP(const TPCASP&) = delete;
    TPCASP& operator=(const TPCASP&) = delete;

    // The 27 state abbreviations in alphabetical order.
    static const QStringList& Estados();
    // Position of the abbreviation among them, ignoring letter case; -1 when absent.
    static int ListaUF(const QString& Sigla);
    // " " + connector + " " + alias + "." + "DB = n " while the number is 0 or more.
    QString FiltroDB(const QString& Alias, const QString& Conector) const;
    static QString SomenteNumeros(const QString& Texto);

    // The entity whose funding source up to 2017 is group and code joined
    // (setting CNPJ_FONTE_ENTIDADE of section PCASP in GAVRO.INI; none by default).
    static QString CNPJFonteEntidade();

    // The funding-source complements of a source, as shown and as stored.
    struct TComplementos {
        QStringList Linhas;
        QStringList Codigos;
        bool Algum = false; // a complement other than "0000-Não se Aplica"
    };
    TComplementos ListaFonteSTNComplemento(const QString& Fonte, const QString& TipoLancamento, const QString& Funcao,
                                           const QString& Natureza, int TipoEntidade) const;
    TComplementos ListaComplementosIdentificacao(const QString& Fonte, int TipoEntidade) const;

    // The captions of the resource-group pickers, in group order.
    static QStringList GruposCovidEmendas();
    static QStringList GruposEnsinoSaude();
    static QStringList GruposFonteSTN();
    // The condition of the chosen groups, joined by OR, in parentheses
    // (empty when there is none).
    QString CondicaoCovidEmendas(const QString& Alias, const QList<int>& Grupos) const;
    QString CondicaoEnsinoSaude(const QString& Alias, const QList<int>& Grupos) const;
    QString CondicaoFonteSTN(const QString& Alias, const QString& Alias2, const QList<int>& Grupos) const;

    // What the object was built with.
    QString Estado() const { return FEstado; }
    QString Exercicio() const { return FExercicio; }
    int DB() const { return FDB; }
    bool PCASPAtivo() const { return FPCASPAtivo; }
    QString FiltroFonte() const { return FFiltroFonte; }

    // IPCASP
    int VersaoEvento() override;
    bool VersaoEventoMinima(int Versao) override;
    std::shared_ptr<IPCASPDespesaResult> RetornaDespesa(const QString& Natureza) override;
    std::shared_ptr<IPCASPReceitaResult> RetornaReceita(const QString& Receita) override;
    bool UtilizaPcasp() override;
    bool UtilizaPcaspEspecifico() override;
    bool UtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    QString GetUF_RECEITA() const override { return F_UF_RECEITA; }
    QString GetUF_DESPESA() const override { return F_UF_DESPESA; }
    QString GetUF_PLANO() const override { return F_UF_PLANO; }
    bool UtilizaMSC() const override;
    int QtdeNiveisPlano() const override;
    QString MascaraConta() const override;
    QString MascaraFonte() const override;
    int DigitosSubelemento(const QString& Estado) const override;
    QString ContasEvento81322(const QString& Conta) override;
    void CamposContaCorrente(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const override;
    void CamposInfoComplementarMSC(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const override;
    void CamposInfoComplementarMSCFonte(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const override;
    void LeArquivoAuxiliar(const QString& Arquivo, Variant& Resultado) override;
    QString FiltroRecursosLivres(const QString& Alias) const override;
    bool CategoriasDespesaNacional(const QString& Natureza, bool SomenteAnalitica) override;
    QString FiltroCatecEstado(const QString& Natureza, const QString& Complemento) override;
    QString GrupoRecursosCovidEmendas(const QString& Alias, quint8 Grupo, const TListaGrupos& Lista) const override;
    QString GrupoRecursosEnsinoSaude(const QString& Alias, quint8 Grupo, const TListaGrupos& Lista) const override;
    QString GrupoRecursosFonteSTN(const QString& Alias, const QString& Alias2, quint8 Grupo,
                                  const TListaGrupos& Lista) const override;
    bool ExisteMovimentoCaixa(int Mes, const QString& Empresa) override;
    bool FonteSTNComplemento(const TDestinoComplementos& Destino, const QString& Fonte, const QString& TipoLancamento,
                             const QString& Funcao, const QString& Natureza, int TipoEntidade) const override;
    bool ComplementosIdentificacao(const TDestinoComplementos& Destino, const QString& Fonte,
                                   int TipoEntidade) const override;
    void CategoriasDespesa(DataPacket& Resultado) override;
    bool CodigoValidoEstado(const QString& Natureza) const override;
    bool EstadoEmListaFixa() const override;
    void Assign(std::shared_ptr<IPCASP>& pObj) const override;

private:
    void CarregaConfiguracaoEstado();
    int exercicio() const;
    DataPacket consultaPCASP(const QString& SQL, const TParametrosSQL& Parametros = {}) const;
    DataPacket consulta(const QString& SQL, const TParametrosSQL& Parametros = {}) const;
    void carregaCategoriasNacionais();
    bool existeCategoria(const QStringList& Partes, const QString& Tipo = QString()) const;
    QString condicaoCovidEmendas(const QString& Alias, int Grupo) const;
    QString condicaoEnsinoSaude(const QString& Alias, int Grupo) const;
    QString condicaoFonteSTN(const QString& Alias, const QString& Alias2, int Grupo) const;

    // The current-account builders, one per chart state.
    void CamposContaCorrenteAC(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteAM(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteBA(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteMT(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteMG(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteMS(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrentePA(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrentePB(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrentePR(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrentePE(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrentePI(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteRO(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteRR(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteSE(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;
    void CamposContaCorrenteSPGO(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const;

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    int FDB = 0;
    std::unique_ptr<TClientDataSet> _CdsNMSC;
    QString FEstado;
    QString FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = false;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};
