#include "billing/U_Faturamento_Nota_Saida.h"

using namespace vcl;

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* AOwner, data::TQuery& nota)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Faturamento_Nota_Saida");
  SetCaption("Nota Fiscal de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(250);
  DS_Nota = Own<data::TDataSource>(this, "DS_Nota", "TDataSource");
  DS_Nota->SetDataSet(&nota);
  struct Campo {
    TDBEdit** edit;
    const char* nome;
    const char* campo;
    const char* rotulo;
    int x, y, largura;
  };
  const Campo campos[] = {
      {&E_Pedido, "E_Pedido", "SEQUENCIAL_PEDIDO", "Pedido", 12, 58, 100},
      {&E_Nota, "E_Nota", "NOTA_SAIDA", "Nota Fiscal", 124, 58, 100},
      {&E_Serie, "E_Serie", "SERIE", "Série", 236, 58, 50},
      {&E_Especie, "E_Especie", "ESPECIE", "Espécie", 298, 58, 50},
      {&E_Cliente, "E_Cliente", "CODIGO_CLIENTE", "Cliente", 360, 58, 100},
      {&E_Emissao, "E_Emissao", "DATA_EMISSAO", "Emissão", 12, 110, 100},
      {&E_Saida, "E_Saida", "DATA_SAIDA", "Saída", 124, 110, 100},
      {&E_TotalProdutos, "E_TotalProdutos", "TOTAL_PRODUTOS", "Total Produtos", 236, 110, 112},
      {&E_ValorTotal, "E_ValorTotal", "VALOR_TOTAL", "Valor Total", 360, 110, 112},
      {&E_Volumes, "E_Volumes", "QUANTIDADE_VOLUMES", "Volumes", 12, 162, 100},
      {&E_EspecieVolumes, "E_EspecieVolumes", "ESPECIE_VOLUMES", "Espécie Volumes", 124, 162, 162},
      {&E_PesoLiquido, "E_PesoLiquido", "PESO_LIQUIDO", "Peso Líquido", 298, 162, 100},
      {&E_PesoBruto, "E_PesoBruto", "PESO_BRUTO", "Peso Bruto", 410, 162, 100},
      {&E_Observacoes, "E_Observacoes", "OBSERVACOES_CORPO", "Observações", 12, 214, 530},
  };
  int ordem = 0;
  for (const Campo& c : campos) {
    auto* l = new TLabel(this);
    l->SetName(std::string("L") + c.nome);
    l->SetParent(this);
    l->SetCaption(c.rotulo);
    l->SetBounds(c.x, c.y - 17, c.largura + 20, 16);
    auto* e = new TDBEdit(this);
    e->SetName(c.nome);
    e->SetParent(this);
    e->SetBounds(c.x, c.y, c.largura, 22);
    e->SetDataSource(DS_Nota);
    e->SetDataField(c.campo);
    e->SetTabOrder(ordem++);
    *c.edit = e;
  }
  // A new invoice's number is typed; an existing one's stays (the write-back never changes it).
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
}

void TF_Faturamento_Nota_Saida::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = E_Pedido;
}

void TF_Faturamento_Nota_Saida::EditaNota(TComponent* owner, data::TQuery& nota, bool novo) {
  auto* janela = Create<TF_Faturamento_Nota_Saida>(owner, nota);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  janela->E_Nota->SetReadOnly(!novo);
  if (novo)
    janela->NovoRegistro(nota);
  else
    janela->AlteraRegistro(nota);
}
