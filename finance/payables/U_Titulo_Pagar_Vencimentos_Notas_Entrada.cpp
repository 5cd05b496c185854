#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "frame/DataModuleLibrary.h"

using namespace vcl;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

namespace {

// The payables pointing to the note that no due-date row names elsewhere, and those the
// note's due-date rows name.
constexpr const char* kSqlVencimentos =
    "/* PRG #7927 */"
    " SELECT X.*, ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(X.SEQUENCIAL_TITULO_PAGAR, "
    "TRUNC(SYSDATE))"
    " + 0 VALOR_ABERTO, ZELTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(X.SEQUENCIAL_TITULO_PAGAR) + 0"
    " VALOR_LIQUIDADO FROM (SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos',"
    " 'A', 'Adiantamentos', 'D', 'Outras Despesas', 'P', 'Previsões', 'C', 'Acadêmico',"
    " 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM, T.SEQUENCIAL_TITULO_PAGAR,"
    " E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR"
    "  FROM ZELTA_FIN.TITULO_PAGAR T LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
    "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOT EXISTS (SELECT 1"
    "   FROM ZELTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = "
    "T.SEQUENCIAL_TITULO_PAGAR)"
    " UNION ALL"
    " SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos',"
    " 'D', 'Outras Despesas', 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão',"
    " 'L', 'Folha de Pagamento'), T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO,"
    " T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR"
    "  FROM ZELTA_MAT.VENCIMENTOS_NOTA V JOIN ZELTA_FIN.TITULO_PAGAR T"
    "    ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
    "T.SEQUENCIAL_ESPECIE_TITULO"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X"
    " ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO";

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(
    TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  F_Titulo_Pagar_Vencimentos_Notas_Entrada = this;
  SetName("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
  SetCaption("Vencimentos da Nota de Entrada");
  SetClientWidth(820);
  SetClientHeight(320);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Q_VencimentosNotaEntrada = new data::TQuery(&Database1());
  Q_VencimentosNotaEntrada->SetSQLText(kSqlVencimentos);
  Q_VencimentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  Q_VencimentosNotaEntrada->BeforeOpen = [this](data::TDataSet&) {
    Q_VencimentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetAsFloat(pb_Sequencial_Nota_Entrada);
  };
  Q_VencimentosNotaEntrada->AfterOpen = [](data::TDataSet& d) {
    for (const char* f : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
      d.FieldByName(f)->SetDisplayFormat(",0.00");
  };
  DS_VencimentosNotaEntrada =
      Own<data::TDataSource>(this, "DS_VencimentosNotaEntrada", "TDataSource");
  DS_VencimentosNotaEntrada->SetDataSet(Q_VencimentosNotaEntrada);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 48, 804, 264);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_VencimentosNotaEntrada);
  for (auto [campo, titulo, largura] : {std::tuple{"ORIGEM", "Origem", 120},
                                        {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                                        {"CODIGO_ESPECIE", "Espécie", 60},
                                        {"NUMERO_TITULO", "Número Título", 100},
                                        {"DATA_EMISSAO", "Emissão", 80},
                                        {"DATA_VENCIMENTO", "Vencimento", 80},
                                        {"VALOR", "Valor", 90},
                                        {"VALOR_ABERTO", "Aberto", 90},
                                        {"VALOR_LIQUIDADO", "Liquidado", 90}})
    DBGrid1->AddColumn(campo, titulo, largura);
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() {
  delete Q_VencimentosNotaEntrada;
  if (F_Titulo_Pagar_Vencimentos_Notas_Entrada == this)
    F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_VencimentosNotaEntrada->Close();
  Q_VencimentosNotaEntrada->Open();
}

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_Titulo_Pagar_Ocorrencia");
  SetCaption("Observação");
  SetClientWidth(520);
  SetClientHeight(300);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  mObservacao = new TMemo(this);
  mObservacao->SetName("mObservacao");
  mObservacao->SetParent(this);
  mObservacao->SetBounds(8, 48, 504, 244);
  mObservacao->SetReadOnly(true);
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  mObservacao->Clear();
}

void MostraObservacaoOcorrencia(const std::string& observacao) {
  if (observacao.empty()) return;
  auto* f = Create<TF_Titulo_Pagar_Ocorrencia>(nullptr);
  struct Libera {
    TF_Titulo_Pagar_Ocorrencia* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->mObservacao->Lines()->Add(observacao);
  f->ShowModal();
}
