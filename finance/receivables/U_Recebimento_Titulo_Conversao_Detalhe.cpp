#include "finance/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <functional>
#include <utility>
#include <vector>

#include "finance/receivables/DetalheTituloReceberConsultas.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

using detalhetitulo::ConfiguracaoNumero;
using detalhetitulo::Escalar;

// The ledger account of the title's company, or of a company it is a branch of.
constexpr const char* kContaDaEmpresa =
    " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
    " FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

rtl::Variant Pesquisa(TComponent* dono, const std::string& sql, int resultado, bool palavra,
                      const std::vector<std::pair<std::string, rtl::Variant>>& binds) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  p->Query->SetSQLText(sql);
  for (const auto& [nome, valor] : binds) p->Query->ParamByName(nome)->SetValue(valor);
  p->ResultField = resultado;
  p->WordSearch = palavra;
  const rtl::Variant v = p->Open();
  p->Free();
  return v;
}

[[noreturn]] void Recusa(const std::string& texto) {
  MessageDlg(texto, mtWarning, {mbOK});
  rtl::Abort();
}

}  // namespace

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(
    TComponent* AOwner, data::TDataSource* destino)
    : TF_DetailGrid2(AOwner), destino_(destino) {
  SetName("F_Recebimento_Titulo_Conversao_Detalhe");
  SetCaption("Detalhes Recebimento");
  SetClientWidth(760);
  SetClientHeight(430);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  auto campo = [this](const char* nome, const char* rotulo, const char* coluna, int x, int y,
                      int largura) {
    if (*rotulo) Rotulo(this, this, rotulo, x, y + 3);
    return Ligado<TDBEdit>(this, this, nome, destino_, coluna, x + 120, y, largura);
  };
  auto busca = [this](const char* nome, int x, int y) {
    return controles::Pesquisa(this, this, nome, x, y);
  };
  // Left column: who and what; right column: values and dates.
  DBEditLocal = campo("DBEditLocal", "Local", "CODIGO_EMPRESA_LOCAL", 12, 50, 50);
  b_local = busca("b_local", 186, 50);
  Ligado<TDBEdit>(this, this, "DBEditNomeLocal", destino_, "RAZAO_SOCIAL_EMPRESA_ORIGEM", 216, 50,
                  160)
      ->SetEnabled(false);
  DBEditEmpresa = campo("DBEditEmpresa", "Empresa", "CODIGO_EMPRESA", 12, 80, 50);
  b_empresa = busca("b_empresa", 186, 80);
  lbEmpresa = Rotulo(this, this, "lbEmpresa", "", 216, 83, 160);
  DBEditCliente = campo("DBEditCliente", "Cliente", "CODIGO_CLIENTE", 12, 110, 80);
  DBEditCliente->SetReadOnly(true);
  lbCliente = Rotulo(this, this, "lbCliente", "", 216, 113, 160);
  DBEditEspecie = campo("DBEditEspecie", "Espécie", "CODIGO_ESPECIE", 12, 140, 50);
  b_especie = busca("b_especie", 186, 140);
  Ligado<TDBEdit>(this, this, "DBEditDescricaoEspecie", destino_, "DESCRICAO_ESPECIE_TITULO", 216,
                  140, 160)
      ->SetEnabled(false);
  DBEditRepresentante = campo("DBEditRepresentante", "Agente", "CODIGO_REPRESENTANTE", 12, 170, 50);
  b_representante = busca("b_representante", 186, 170);
  Ligado<TDBEdit>(this, this, "DBEditNomeRepresentante", destino_, "RAZAO_SOCIAL_REPRESENTANTE",
                  216, 170, 160)
      ->SetEnabled(false);
  Label_Empenho = Rotulo(this, this, "Label_Empenho", "Empenho", 12, 203, 110);
  DBEditEmpenho = campo("DBEditEmpenho", "", "CODIGO_EMPENHO", 12, 200, 50);
  b_empenho = busca("b_empenho", 186, 200);
  Ligado<TDBEdit>(this, this, "DBEditDescricaoEmpenho", destino_, "DESCRICAO_EMPENHO", 216, 200,
                  160)
      ->SetEnabled(false);
  DBEditEspecieCobranca =
      campo("DBEditEspecieCobranca", "Espécie Cobrança", "ID_ESPECIE_COBRANCA", 12, 230, 50);
  b_especie_cobranca = busca("b_especie_cobranca", 186, 230);
  Ligado<TDBEdit>(this, this, "DBEditDescricaoCobranca", destino_, "DESCRICAO_ESPECIE_COBRANCA",
                  216, 230, 160)
      ->SetEnabled(false);
  DBEditBanco = campo("DBEditBanco", "Banco", "CODIGO_BANCO", 12, 260, 50);
  b_banco = busca("b_banco", 186, 260);
  lbBanco = Rotulo(this, this, "lbBanco", "", 216, 263, 160);
  DBEditIndice = campo("DBEditIndice", "Moeda", "CODIGO_INDICE", 12, 290, 50);
  b_indice = busca("b_indice", 186, 290);
  Ligado<TDBEdit>(this, this, "DBEditDescricaoIndice", destino_, "DESCRICAO_INDICE", 216, 290, 160)
      ->SetEnabled(false);
  DBEditObservacao = campo("DBEditObservacao", "Observação", "OBSERVACAO", 12, 330, 614);
  DBEditObservacao->SetMaxLength(1024);

  DBEditNumero = campo("DBEditNumero", "Número Título", "NUMERO_TITULO", 400, 50, 220);
  DBEditNumeroBanco = campo("DBEditNumeroBanco", "Nº Título Banco", "NUMERO_TITULO_BANCO", 400,
                            80, 220);
  DBEditEmissao = campo("DBEditEmissao", "Emissão", "DATA_EMISSAO", 400, 110, 100);
  DBEditVencimentoOriginal =
      campo("DBEditVencimentoOriginal", "Vencto. Original", "DATA_VENCIMENTO_ORIGINAL", 400, 140,
            100);
  DBEditVencimento = campo("DBEditVencimento", "Vencimento", "DATA_VENCIMENTO", 400, 170, 100);
  DBEditValor = campo("DBEditValor", "Valor", "VALOR", 400, 200, 120);
  DBEditMulta = campo("DBEditMulta", "Multa", "MULTA", 400, 230, 80);
  DBEditMora = campo("DBEditMora", "Mora Diária", "MORA_DIARIA", 400, 260, 80);
  DBEditDesconto = campo("DBEditDesconto", "Desconto", "DESCONTO", 400, 290, 60);
  Rotulo(this, this, "%  até", 586, 293);
  DBEditDataDesconto = Ligado<TDBEdit>(this, this, "DBEditDataDesconto", destino_,
                                       "DATA_DESCONTO", 630, 290, 100);
  DBEditDespesas = campo("DBEditDespesas", "Despesas", "DESPESAS", 400, 370, 100);
  FirstTabField = DBEditLocal;

  Liga(DBEditLocal, b_local, &TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlEmpresa, 2, true);
  Liga(DBEditEmpresa, b_empresa, &TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlEmpresa, 2, true);
  Liga(DBEditEspecie, b_especie, &TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlEspecie, 2, false);
  Liga(DBEditRepresentante, b_representante,
       &TF_Recebimento_Titulo_Conversao_Detalhe::RepresentanteExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlRepresentante, 2, true);
  Liga(DBEditEmpenho, b_empenho, &TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlEmpenho, 2, true);
  Liga(DBEditEspecieCobranca, b_especie_cobranca,
       &TF_Recebimento_Titulo_Conversao_Detalhe::EspecieCobrancaExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlEspecieCobranca, 1, true);
  Liga(DBEditBanco, b_banco, &TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlBanco, 2, true);
  Liga(DBEditIndice, b_indice, &TF_Recebimento_Titulo_Conversao_Detalhe::IndiceExit,
       &TF_Recebimento_Titulo_Conversao_Detalhe::SqlIndice, 2, false);
  DBEditVencimentoOriginal->OnExit = [this](TObject* s) { VencimentoOriginalExit(s); };
  DBEditDesconto->OnEnter = [this](TObject* s) { DescontoEnter(s); };
  DBEditDataDesconto->OnEnter = [this](TObject* s) { DataDescontoEnter(s); };
}

void TF_Recebimento_Titulo_Conversao_Detalhe::Liga(
    TDBEdit* edit, TSpeedButton* botao, void (TF_Recebimento_Titulo_Conversao_Detalhe::*saida)(),
    std::string (TF_Recebimento_Titulo_Conversao_Detalhe::*sql)(), int resultado, bool palavra) {
  edit->OnExit = [this, saida](TObject*) { (this->*saida)(); };
  edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && botao->Enabled()) botao->Click();
  };
  botao->OnClick = [this, edit, saida, sql, resultado, palavra](TObject*) {
    std::vector<std::pair<std::string, rtl::Variant>> binds;
    if (sql == &TF_Recebimento_Titulo_Conversao_Detalhe::SqlEmpenho && plano_contas_unificado == 1)
      binds.emplace_back("EMPRESA", Titulo().FieldByName("CODIGO_EMPRESA")->Value());
    const rtl::Variant v = Pesquisa(this, (this->*sql)(), resultado, palavra, binds);
    if (v.IsNull()) return;
    if (!Editando()) Titulo().Edit();
    edit->Field()->SetValue(v);
    (this->*saida)();
  };
}

data::TDataSet& TF_Recebimento_Titulo_Conversao_Detalhe::Titulo() {
  return *destino_->DataSet();
}

bool TF_Recebimento_Titulo_Conversao_Detalhe::Editando() {
  return Titulo().Editing();
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlEmpresa() {
  return "SELECT Razao_Social \"Empresa\", Codigo_Empresa \"Código\" FROM ZELTA_FIS.Empresa"
         " WHERE UPPER(Razao_Social) LIKE :WordSearch AND ZELTA.PERMISSAO_EMPRESA(Codigo_Empresa) = 1"
         " ORDER BY Razao_Social";
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlEspecie() {
  return "SELECT Descricao \"Descrição\", Codigo_Especie \"Código\" FROM ZELTA_FIN.Especie_Titulo"
         " ORDER BY Descricao";
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlRepresentante() {
  return "SELECT Razao_Social \"Razão Social\", Codigo_Representante \"Código\""
         " FROM ZELTA_FIN.Representante WHERE UPPER(Razao_Social) LIKE :WordSearch"
         " ORDER BY Razao_Social";
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlEmpenho() {
  std::string sql =
      "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
      " FROM ZELTA_GER.Empenho E, ZELTA_GER.grupo_empenho G"
      " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.tipo IN ('R', 'I')"
      " AND UPPER(E.DESCRICAO) LIKE :WordSearch";
  if (plano_contas_unificado == 1)
    sql +=
        " AND EXISTS (SELECT 1 FROM zelta_fis.conta_contabil C WHERE C.conta = E.CODIGO_EMPENHO"
        " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0" +
        std::string(kContaDaEmpresa) + ")";
  return sql + " ORDER BY E.CODIGO_EMPENHO";
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlEspecieCobranca() {
  return "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
         " FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch"
         " ORDER BY DESCRICAO";
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlBanco() {
  return "SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM ZELTA_FIN.Banco"
         " WHERE UPPER(Nome) LIKE :WordSearch ORDER BY Nome";
}

std::string TF_Recebimento_Titulo_Conversao_Detalhe::SqlIndice() {
  return "SELECT Descricao \"Descricao\", Codigo_Indice \"Código\" FROM ZELTA_FIN.Indice"
         " ORDER BY Descricao";
}

void TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit() {
  if (!Editando()) return;
  Titulo().FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
      ->SetValue(BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                            Titulo().FieldByName("CODIGO_EMPRESA_LOCAL")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit() {
  const rtl::Variant codigo = Titulo().FieldByName("CODIGO_EMPRESA")->Value();
  lbEmpresa->SetCaption(
      codigo.IsNull() ? std::string()
                      : BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", codigo)
                            .AsString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit() {
  if (!Editando()) return;
  Titulo().FieldByName("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                            Titulo().FieldByName("CODIGO_ESPECIE")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::RepresentanteExit() {
  if (!Editando()) return;
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE",
                 Titulo().FieldByName("CODIGO_REPRESENTANTE")->Value());
  Titulo().FieldByName("RAZAO_SOCIAL_REPRESENTANTE")
      ->SetValue(nome.IsNull() ? nome : rtl::Variant(nome.AsString().substr(0, 40)));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit() {
  if (!Editando() || Titulo().FieldByName("CODIGO_EMPENHO")->IsNull()) return;
  Titulo().FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                            Titulo().FieldByName("CODIGO_EMPENHO")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieCobrancaExit() {
  if (Titulo().FieldByName("ID_ESPECIE_COBRANCA")->IsNull() || !Editando()) return;
  Titulo().FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA",
                            Titulo().FieldByName("ID_ESPECIE_COBRANCA")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit() {
  const rtl::Variant codigo = Titulo().FieldByName("CODIGO_BANCO")->Value();
  lbBanco->SetCaption(codigo.IsNull()
                          ? std::string()
                          : BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", codigo).AsString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::IndiceExit() {
  const rtl::Variant codigo = Titulo().FieldByName("CODIGO_INDICE")->Value();
  if (Editando())
    Titulo().FieldByName("DESCRICAO_INDICE")
        ->SetValue(BuscaValor("ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", codigo));
  const rtl::Variant mascara = BuscaValor("ZELTA_FIN.INDICE", "MASCARA", "CODIGO_INDICE", codigo);
  if (mascara.IsNull() || rtl::Trim(mascara.AsString()).empty()) return;
  for (const char* c : {"VALOR", "MULTA", "DESPESAS"})
    Titulo().FieldByName(c)->SetDisplayFormat(mascara.AsString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::VencimentoOriginalExit(TObject*) {
  data::TDataSet& t = Titulo();
  if (t.State() != data::dsInsert) return;
  t.FieldByName("DATA_VENCIMENTO")->SetValue(t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
  DBEditVencimento->SetEnabled(false);
  if (DBEditIndice->CanFocus()) DBEditIndice->SetFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DescontoEnter(TObject*) {
  DBEditDataDesconto->SetEnabled(true);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter(TObject*) {
  data::TDataSet& t = Titulo();
  data::TField* d = t.FieldByName("DESCONTO");
  if (!d->IsNull() && d->AsFloat() != 0) return;
  if (t.Editing()) t.FieldByName("DATA_DESCONTO")->Clear();
  DBEditDataDesconto->SetEnabled(false);
  if (DBEditDespesas->CanFocus()) DBEditDespesas->SetFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEditLocal;
  TF_DetailGrid2::FormShow(Sender);
  lbCliente->SetCaption(BuscaValor("zelta_fin.cliente", "razao_social", "codigo_cliente",
                                   Titulo().FieldByName("CODIGO_CLIENTE")->Value())
                            .AsString());
  plano_contas_unificado = static_cast<int>(ConfiguracaoNumero("PLANO_CONTAS_UNIFICADO"));
  Label_Empenho->SetCaption(plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho");
  EmpresaExit();
  BancoExit();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::AntesGravar(data::TDataSet& t) {
  t.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "sequencial_especie_titulo",
                            "Codigo_especie", t.FieldByName("CODIGO_ESPECIE")->Value()));
  const rtl::Variant empenho = t.FieldByName("CODIGO_EMPENHO")->Value();
  const rtl::Variant grupo = Escalar(
      "SELECT COUNT(*) FROM ZELTA_GER.EMPENHO E, ZELTA_GER.GRUPO_EMPENHO G"
      " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')"
      " AND E.CODIGO_EMPENHO = :EMPENHO",
      {{"EMPENHO", empenho}});
  if (grupo.IsNull() || grupo.AsFloat() == 0)
    Recusa(plano_contas_unificado != 0
               ? "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não "
                 "Operacionais' !"
               : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                 "Operacionais' !");
  if (plano_contas_unificado == 1 && !empenho.IsNull()) {
    const rtl::Variant conta = Escalar(
        std::string("SELECT COUNT(*) FROM ZELTA_GER.EMPENHO E, ZELTA_FIS.CONTA_CONTABIL C"
                    " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1"
                    " AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND C.CONTA = E.CODIGO_EMPENHO"
                    " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0") +
            kContaDaEmpresa,
        {{"EMPENHO", empenho}, {"EMPRESA", t.FieldByName("CODIGO_EMPRESA")->Value()}});
    if (conta.IsNull() || conta.AsFloat() == 0)
      Recusa(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
  }
}
