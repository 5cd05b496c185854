#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio_Feriado.h"

#include "frame/DataModuleLibrary.h"

using namespace vcl;

TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado::TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado(
    TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Romaneio_Detalhe_Pedido_Romaneio_Feriado");
  SetCaption("Feriados");
  SetClientWidth(484);
  SetClientHeight(401);
  auto lista = [&](TLabel*& rotulo, const char* texto, TcxGrid*& grade, TcxGridDBTableView*& vista,
                   data::TDataSource*& ds, const char* nome, int y) {
    rotulo = new TLabel(this);
    rotulo->SetParent(this);
    rotulo->SetCaption(texto);
    rotulo->SetBounds(8, y, 300, 16);
    ds = Own<data::TDataSource>(this, std::string("DS_") + nome, "TDataSource");
    vista = new TcxGridDBTableView(this);
    vista->SetName(std::string("tv") + nome);
    vista->SetDataSource(ds);
    vista->Editing = false;
    for (auto [campo, titulo, largura] : {std::tuple{"DATA", "Data", 80},
                                          std::tuple{"CIDADE", "Cidade", 160},
                                          std::tuple{"FERIADO", "Feriado", 210}}) {
      TcxGridDBColumn* c = vista->CreateColumn();
      c->FieldName = campo;
      c->Caption = titulo;
      c->Width = largura;
      c->Editing = false;
    }
    grade = new TcxGrid(this);
    grade->SetName(std::string("grd") + nome);
    grade->SetParent(this);
    grade->SetBounds(8, y + 18, 468, 150);
    grade->SetActiveView(vista);
  };
  lista(lblPedidos, "Pedidos Disponíveis", grdFeriado, tvFeriado, DS_Feriado, "Feriado", 44);
  lista(lblCarga, "Carga", grdFeriadoCarga, tvFeriadoCarga, DS_Feriado_Carga, "Feriado_Carga",
        218);
}

void TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado::Liga(data::TDataSet* pedidos,
                                                       data::TDataSet* carga) {
  DS_Feriado->SetDataSet(pedidos);
  DS_Feriado_Carga->SetDataSet(carga);
}
