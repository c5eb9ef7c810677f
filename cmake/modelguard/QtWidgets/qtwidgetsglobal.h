// Found before Qt's own header of that name when venliro_model is compiled:
// every Qt Widgets header includes it, so a model file that reaches a widget
// by any road (<QtWidgets/QWidget>, a toolkit header) stops the build here.
#error "venliro_model is plain computation: it may not include a Qt Widgets header"
