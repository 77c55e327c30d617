#pragma once
// The chart-of-accounts rules of a state and exercise, as the other modules
// see them: SQL fragments, column lists, masks, level counts and yes/no
// answers. The rules never open a connection of their own and never write;
// callers splice the fragments into their own statements. Reference-counted:
// an object lives as long as a std::shared_ptr<IPCASP> to it.
#include "pcasp/IListaComplementos.h"
#include "pcasp/IListaGrupos.h"
#include "pcasp/IPCASPDespesaResult.h"
#include "pcasp/IPCASPReceitaResult.h"
#include "platform/base/Variant.h"
#include "platform/dataset/DataPacket.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

// The answer of the column-list operations: left alone (std::monostate, or
// whatever the caller put there) when the rules do not cover the question;
// a text for the select, join and group lists; column names for key fields.
using TCamposPCASP = std::variant<std::monostate, QString, QStringList>;
// The text of an answer: a missing answer, or one of names, adds nothing
// to a statement.
QString TextoCampos(const TCamposPCASP& Campos);
// The names of a key-fields answer (empty for any other answer).
QStringList NomesCampos(const TCamposPCASP& Campos);

// One column of a data grid whose editor offers a pick list.
struct TColunaGrade {
    QString FieldName;
    QStringList PickList;
};

// Where the funding-source complements go: a list on a window (a combo box:
// the text lines as items, the codes as their data), the columns of a grid
// (the pick list of the complement column) or a list of codes.
using TDestinoComplementos =
    std::variant<std::monostate, IListaComplementos*, std::vector<TColunaGrade>*, QStringList*>;

// The choices of a resource-group picker: a picker on a window (a check list,
// or a container of check boxes), or the group numbers themselves.
using TListaGrupos = std::variant<std::monostate, IListaGrupos*, const QList<int>*>;

class IPCASP {
public:
    virtual ~IPCASP() = default;

    virtual int VersaoEvento() = 0;
    virtual bool VersaoEventoMinima(int Versao) = 0;
    virtual std::shared_ptr<IPCASPDespesaResult> RetornaDespesa(const QString& Natureza) = 0;
    virtual std::shared_ptr<IPCASPReceitaResult> RetornaReceita(const QString& Receita) = 0;
    virtual bool UtilizaPcasp() = 0;
    virtual bool UtilizaPcaspEspecifico() = 0;
    virtual bool UtilizaPlanoPadrao() const = 0;
    virtual QString GetUF_RECEITA() const = 0;
    virtual QString GetUF_DESPESA() const = 0;
    virtual QString GetUF_PLANO() const = 0;
    virtual bool UtilizaMSC() const = 0;
    virtual int QtdeNiveisPlano() const = 0;
    virtual QString MascaraConta() const = 0;
    virtual QString MascaraFonte() const = 0;
    virtual int DigitosSubelemento(const QString& Estado) const = 0;
    virtual QString ContasEvento81322(const QString& Conta) = 0;
    virtual void CamposContaCorrente(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const = 0;
    virtual void CamposInfoComplementarMSC(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const = 0;
    virtual void CamposInfoComplementarMSCFonte(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const = 0;
    // The contents of an auxiliary file; null when there is none.
    virtual void LeArquivoAuxiliar(const QString& Arquivo, Variant& Resultado) = 0;
    virtual QString FiltroRecursosLivres(const QString& Alias) const = 0;
    virtual bool CategoriasDespesaNacional(const QString& Natureza, bool SomenteAnalitica) = 0;
    virtual QString FiltroCatecEstado(const QString& Natureza, const QString& Complemento) = 0;
    virtual QString GrupoRecursosCovidEmendas(const QString& Alias, quint8 Grupo, const TListaGrupos& Lista) const = 0;
    virtual QString GrupoRecursosEnsinoSaude(const QString& Alias, quint8 Grupo, const TListaGrupos& Lista) const = 0;
    virtual QString GrupoRecursosFonteSTN(const QString& Alias, const QString& Alias2, quint8 Grupo,
                                          const TListaGrupos& Lista) const = 0;
    virtual bool ExisteMovimentoCaixa(int Mes, const QString& Empresa) = 0;
    virtual bool FonteSTNComplemento(const TDestinoComplementos& Destino, const QString& Fonte,
                                     const QString& TipoLancamento, const QString& Funcao, const QString& Natureza,
                                     int TipoEntidade) const = 0;
    virtual bool ComplementosIdentificacao(const TDestinoComplementos& Destino, const QString& Fonte,
                                           int TipoEntidade) const = 0;
    virtual void CategoriasDespesa(DataPacket& Resultado) = 0;
    virtual bool CodigoValidoEstado(const QString& Natureza) const = 0;
    virtual bool EstadoEmListaFixa() const = 0;
    // Copies this object into pObj (a new one when empty); no query runs.
    virtual void Assign(std::shared_ptr<IPCASP>& pObj) const = 0;
};
