#pragma once
// A small list/detail pair of each generation over a customer table made by the test, as the
// module's own browse screens and record editors are written.
#include <string>
#include <vector>

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_EntryGrid5.h"
#include "frame/routines/U_ZELTA.h"
#include "tests/frame/LibraryFixture.h"
#include "tests/support/ScriptedResponder.h"

inline const char* const kSqlClientes = "SELECT CODIGO, NOME, CIDADE FROM ZELTA.TESTE_CLIENTE";

inline void PreparaAtualizacao(data::TQuery& q, data::TUpdateSQL& u) {
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&u);
  u.SetInsertSQL({"INSERT INTO ZELTA.TESTE_CLIENTE (CODIGO, NOME, CIDADE)",
                  "VALUES (:CODIGO, :NOME, :CIDADE)"});
  u.SetModifySQL({"UPDATE ZELTA.TESTE_CLIENTE SET CODIGO = :CODIGO, NOME = :NOME,",
                  "CIDADE = :CIDADE WHERE CODIGO = :OLD_CODIGO"});
  u.SetDeleteSQL({"DELETE FROM ZELTA.TESTE_CLIENTE WHERE CODIGO = :OLD_CODIGO"});
}

// Record editor fields on the caller's query, whichever generation.
template <class Base>
class TF_ClienteT : public Base {
 public:
  TF_ClienteT(vcl::TComponent* owner, data::TQuery* q) : Base(owner) {
    this->SetName("F_Cliente");
    this->SetCaption("Cliente");
    DS_Cliente = vcl::Own<data::TDataSource>(this, "DS_Cliente", "TDataSource");
    DS_Cliente->SetDataSet(q);
    int y = 50;
    for (auto [edit, campo] : {std::pair{&E_Codigo, "CODIGO"}, std::pair{&E_Nome, "NOME"},
                               std::pair{&E_Cidade, "CIDADE"}}) {
      *edit = new vcl::TDBEdit(this);
      (*edit)->SetName(std::string("E_") + campo);
      (*edit)->SetParent(this);
      (*edit)->SetBounds(10, y, 200, 22);
      (*edit)->SetDataSource(DS_Cliente);
      (*edit)->SetDataField(campo);
      y += 30;
    }
    G_Historico = new vcl::TDBGrid(this);
    G_Historico->SetName("G_Historico");
    G_Historico->SetParent(this);
    G_Historico->SetBounds(10, y, 300, 100);
    G_Historico->SetPopupMenu(this->PopupMenu2);
  }
  void FormCreate(vcl::TObject* Sender) override {
    Base::FormCreate(Sender);
    this->FirstTabField = E_Codigo;
  }
  // Types into a field as the user does: the field taken as a Tab gives it, then the keys.
  void Digita(vcl::TDBEdit* edit, const std::string& texto) { edit->UserType(texto); }

  data::TDataSource* DS_Cliente;
  vcl::TDBEdit* E_Codigo = nullptr;
  vcl::TDBEdit* E_Nome = nullptr;
  vcl::TDBEdit* E_Cidade = nullptr;
  vcl::TDBGrid* G_Historico;
};
using TF_Cliente = TF_ClienteT<TF_DetailGrid2>;
using TF_Cliente5 = TF_ClienteT<TF_DetailGrid5>;

class TF_Clientes : public TF_EntryGrid2 {
 public:
  explicit TF_Clientes(vcl::TComponent* owner) : TF_EntryGrid2(owner) {
    SetName("F_Clientes");
    SetCaption("Clientes");
    Q_Cliente = vcl::Own<data::TQuery>(this, "Q_Cliente", "TQuery");
    Q_Cliente->SetDatabase(&Database1());
    Q_Cliente->SetSQLText(kSqlClientes);
    U_Cliente = vcl::Own<data::TUpdateSQL>(this, "U_Cliente", "TUpdateSQL");
    PreparaAtualizacao(*Q_Cliente, *U_Cliente);
    DS_Clientes = vcl::Own<data::TDataSource>(this, "DS_Clientes", "TDataSource");
    DS_Clientes->SetDataSet(Q_Cliente);
    DBGrid1 = new vcl::TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(vcl::alClient);
    DBGrid1->SetDataSource(DS_Clientes);
    DBGrid1->OnTitleClick = [this](vcl::TColumn* c) { OnCliqueTitulo(c); };
    Grid = DBGrid1;
    MainTable = Q_Cliente;
    Detalhe = vcl::Create<TF_Cliente>(this, Q_Cliente);
    B_Novo->OnClick = [this](vcl::TObject*) { Detalhe->NovoRegistro(*MainTable); };
  }
  void B_AlteraClick(vcl::TObject*) override { Detalhe->AlteraRegistro(*MainTable); }
  void B_ExcluiClick(vcl::TObject*) override { Detalhe->ExcluiRegistro(*MainTable); }

  data::TQuery* Q_Cliente;
  data::TUpdateSQL* U_Cliente;
  data::TDataSource* DS_Clientes;
  vcl::TDBGrid* DBGrid1;
  TF_Cliente* Detalhe;
};

class TF_Clientes5 : public TF_EntryGrid5 {
 public:
  explicit TF_Clientes5(vcl::TComponent* owner) : TF_EntryGrid5(owner) {
    SetName("F_Clientes5");
    SetCaption("Clientes");
    MainTable->SetSQLText(kSqlClientes);
    PreparaAtualizacao(*MainTable, *UPD_MainTable);
    DBGrid1 = new vcl::TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(vcl::alClient);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->OnTitleClick = [this](vcl::TColumn* c) { CliqueTitulo(c); };
    Grid = DBGrid1;
    Detalhe = vcl::Create<TF_Cliente5>(this, MainTable);
    B_Novo->OnClick = [this](vcl::TObject*) { Detalhe->NovoRegistro(*MainTable); };
  }
  void B_AlteraClick(vcl::TObject*) override { Detalhe->AlteraRegistro(*MainTable); }
  void B_ExcluiClick(vcl::TObject*) override { Detalhe->ExcluiRegistro(*MainTable); }

  vcl::TDBGrid* DBGrid1;
  TF_Cliente5* Detalhe;
};

// The customer table with three rows, the rights of the session user and the errors that
// reached the error window.
class JanelaTest : public LibraryTest {
 protected:
  JanelaTest() {
    Exec(
        "CREATE TABLE ZELTA.TESTE_CLIENTE (CODIGO NUMBER(10) NOT NULL PRIMARY KEY, "
        "NOME VARCHAR2(40), CIDADE VARCHAR2(40))");
    for (auto [codigo, nome, cidade] :
         {std::tuple{1, "Bruna", "Chapecó"}, std::tuple{2, "Ari", "Lages"},
          std::tuple{3, "Celso", "Joaçaba"}})
      Exec("INSERT INTO ZELTA.TESTE_CLIENTE VALUES (:C, :N, :D)",
           {{"C", codigo}, {"N", nome}, {"D", cidade}});
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~JanelaTest() override {
    vcl::Application->OnException = nullptr;
    SetLogAuditoriaLigado(false);
    // An error that reached the error window fails the test unless the test took it.
    for (const std::string& e : erros) ADD_FAILURE() << "erro mostrado: " << e;
  }
  // 1 forbids; the row for every program of the session user.
  void Direitos(int noInsert, int noUpdate, int noDelete) {
    Exec(
        "INSERT INTO ZELTA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE, "
        "NO_DELETE) VALUES ('MSILVA', '*', :I, :U, :D)",
        {{"I", noInsert}, {"U", noUpdate}, {"D", noDelete}});
  }
  std::string Nome(int codigo) {
    return Scalar("SELECT NOME FROM ZELTA.TESTE_CLIENTE WHERE CODIGO = :C", {{"C", codigo}})
        .AsString();
  }
  std::int64_t Linhas() { return Scalar("SELECT COUNT(*) FROM ZELTA.TESTE_CLIENTE").AsInteger(); }

  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};
