#include "finance/receivables/U_Banco.h"

#include "finance/receivables/U_Banco_Detalhe.h"
#include "frame/DataModuleLibrary.h"

using namespace vcl;

TF_Banco* F_Banco = nullptr;

const char* const kColunasGravadasBanco[] = {"CODIGO_BANCO",
                                             "NOME",
                                             "HOME_PAGE",
                                             "BANCO_CORRESPONDENTE",
                                             "QUANTIDADE_LINHAS",
                                             "LARGURA",
                                             "IMPRESSAO_OITAVOS",
                                             "DIGITO_IMPRESSORA_CHEQUE",
                                             "QUANTIDADE_CHEQUES",
                                             "LINHA_VALOR",
                                             "COLUNA_VALOR",
                                             "LINHA_EXTENSO1",
                                             "COLUNA_EXTENSO1",
                                             "LINHA_EXTENSO2",
                                             "COLUNA_EXTENSO2",
                                             "LINHA_NOMINAL",
                                             "COLUNA_NOMINAL",
                                             "LINHA_DATA",
                                             "COLUNA_DATA",
                                             "LINHA_ANO",
                                             "COLUNA_ANO",
                                             "LINHA_VENCIMENTO",
                                             "COLUNA_VENCIMENTO",
                                             "COLUNA_VALOR_CHEQUE2",
                                             "COLUNA_EXTENSO1_CHEQUE2",
                                             "COLUNA_EXTENSO2_CHEQUE2",
                                             "COLUNA_NOMINAL_CHEQUE2",
                                             "COLUNA_DATA_CHEQUE2",
                                             "COLUNA_ANO_CHEQUE2",
                                             "COLUNA_VALOR_CHEQUE3",
                                             "COLUNA_EXTENSO1_CHEQUE3",
                                             "COLUNA_EXTENSO2_CHEQUE3",
                                             "COLUNA_NOMINAL_CHEQUE3",
                                             "COLUNA_DATA_CHEQUE3",
                                             "COLUNA_ANO_CHEQUE3",
                                             "DESCRICAO_VENCIMENTO",
                                             "ANO_QUANTIDADE_CASAS",
                                             "TAXA",
                                             "ENDERECO",
                                             "CIDADE",
                                             "CEP",
                                             "SEQUENCIAL_CONTA_GARANTIDA",
                                             "INCIDE_FLUXO",
                                             "SEQUENCIAL_CONTA_COBRANCA",
                                             "TIPO_NUMERACAO_BOLETO",
                                             "NUMERO_DOCUMENTO_BOLETO",
                                             "REMESSA_PAGAMENTO_ELETRONICO",
                                             "RETORNO_PAGAMENTO_ELETRONICO",
                                             "LEIAUTE_PAGFOR",
                                             "CODIGO_ISPB",
                                             "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
                                             "DENSIDADE_GRAVACAO_PAGFOR",
                                             "NUMERO_INICIAL_REMESSA_PAGFOR",
                                             nullptr};

namespace {

rtl::TStringList InsertBanco() {
  std::string colunas, valores;
  for (const char* const* c = kColunasGravadasBanco; *c; ++c) {
    colunas += std::string(colunas.empty() ? "" : ", ") + *c;
    valores += std::string(valores.empty() ? ":" : ", :") + *c;
  }
  return {"INSERT INTO ZELTA_FIN.BANCO (" + colunas + ")", "VALUES (" + valores + ")"};
}

rtl::TStringList UpdateBanco() {
  std::string sets;
  for (const char* const* c = kColunasGravadasBanco; *c; ++c)
    sets += std::string(sets.empty() ? "" : ", ") + *c + " = :" + *c;
  return {"UPDATE ZELTA_FIN.BANCO SET " + sets, "WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"};
}

}  // namespace

TF_Banco::TF_Banco(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  F_Banco = this;
  SetName("F_Banco");
  SetCaption("Banco");
  SetClientWidth(760);
  SetClientHeight(460);
  Q_Banco = Own<data::TQuery>(this, "Q_Banco", "TQuery");
  Q_Banco->SetDatabase(&Database1());
  Q_Banco->SetSQLText(
      "SELECT /*PRG# 3466*/ B.*, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE"
      " FROM ZELTA_FIN.BANCO B, ZELTA_FIN.CONTA_CORRENTE CC"
      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY B.CODIGO_BANCO");
  Upd_Banco = Own<data::TUpdateSQL>(this, "Upd_Banco", "TUpdateSQL");
  Upd_Banco->SetInsertSQL(InsertBanco());
  Upd_Banco->SetModifySQL(UpdateBanco());
  Upd_Banco->SetDeleteSQL({"DELETE FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"});
  Q_Banco->SetCachedUpdates(true);
  Q_Banco->SetUpdateObject(Upd_Banco);
  Q_Banco->OnNewRecord = [this](data::TDataSet& d) { NovoBanco(d); };
  Q_Banco->BeforePost = [](data::TDataSet& d) {
    // The first remittance number is at least 1.
    data::TField* inicial = d.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
    if (inicial->IsNull() || inicial->AsFloat() < 1) inicial->SetAsInteger(1);
  };
  DS_Banco = Own<data::TDataSource>(this, "DS_Banco", "TDataSource");
  DS_Banco->SetDataSet(Q_Banco);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Banco);
  DBGrid1->AddColumn("CODIGO_BANCO", "Código", 60);
  DBGrid1->AddColumn("NOME", "Nome", 280);
  DBGrid1->AddColumn("HOME_PAGE", "Home Page", 180);
  DBGrid1->AddColumn("NUMERO_CONTA", "Conta Corrente", 100);
  DBGrid1->AddColumn("NOME_CONTA_CORRENTE", "Nome Conta", 140);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
  };
  Grid = DBGrid1;
  MainTable = Q_Banco;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  F_Banco_Detalhe = Create<TF_Banco_Detalhe>(this, DS_Banco);
}

TF_Banco::~TF_Banco() {
  if (F_Banco == this) F_Banco = nullptr;
}

void TF_Banco::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Banco::NovoBanco(data::TDataSet& d) {
  d.FieldByName("BANCO_CORRESPONDENTE")->SetAsInteger(0);
  d.FieldByName("TIPO_NUMERACAO_BOLETO")->SetAsString("B");
  d.FieldByName("NUMERO_DOCUMENTO_BOLETO")->SetAsString("T");
  for (const char* const* c = kColunasGravadasBanco; *c; ++c) {
    const std::string nome = *c;
    if (nome.starts_with("LINHA_") || nome.starts_with("COLUNA_"))
      d.FieldByName(nome)->SetAsInteger(0);
  }
  for (const char* c : {"IMPRESSAO_OITAVOS", "QUANTIDADE_CHEQUES", "LARGURA", "QUANTIDADE_LINHAS"})
    d.FieldByName(c)->SetAsInteger(0);
  d.FieldByName("ANO_QUANTIDADE_CASAS")->SetAsInteger(4);
  d.FieldByName("DESCRICAO_VENCIMENTO")->SetAsString("BOM PARA ");
  d.FieldByName("LEIAUTE_PAGFOR")->SetAsString("CNAB 240");
  d.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsInteger(1);
}

void TF_Banco::B_NovoClick(TObject*) {
  F_Banco_Detalhe->NovoRegistro(*Q_Banco);
}

void TF_Banco::B_AlteraClick(TObject*) {
  if (Q_Banco->IsEmpty()) return;
  F_Banco_Detalhe->AlteraRegistro(*Q_Banco);
}

void TF_Banco::B_ExcluiClick(TObject*) {
  if (Q_Banco->IsEmpty()) return;
  F_Banco_Detalhe->ExcluiRegistro(*Q_Banco);
}
