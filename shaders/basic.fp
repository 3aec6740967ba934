#version 110

// Paints every fragment in one colour.
uniform vec4 color;

void main()
{
    gl_FragColor = color;
}
